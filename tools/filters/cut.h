#pragma once

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/records/cut_record.h"
#include "tools/frame/tool_frame.h"

namespace ledgra {

// Writes one output line per input line, put together from the record's
// column ranges and literals in order.
void cutLines(const CutRecord& record, TextReader& input, TextWriter& output);

int cutMain(int argc, char** argv);

}  // namespace ledgra
