#pragma once

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/records/count_multiples_record.h"
#include "tools/frame/tool_frame.h"

namespace ledgra {

// Writes one line per run of consecutive lines with equal keys: the run's
// first line, or its key fields each followed by a blank, then the run's
// number of lines right-aligned in five columns.
void countMultiples(const CountMultiplesRecord& record, TextReader& input, TextWriter& output);

int countMultiplesMain(int argc, char** argv);

}  // namespace ledgra
