#pragma once

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/records/sum_record.h"
#include "tools/frame/tool_frame.h"

namespace ledgra {

// Totals each field of the record over all input lines, starting from the
// field's stored total, and writes one line: every total followed by a
// blank, integers in decimal, reals with two decimals.
void sumLines(const SumRecord& record, TextReader& input, TextWriter& output);

int sumMain(int argc, char** argv);

}  // namespace ledgra
