#pragma once

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/records/find_record.h"
#include "tools/frame/tool_frame.h"

namespace ledgra {

// Copies to the output, unchanged and in order, the input lines for which
// the record's conditions hold; those that `settings` names compare
// numbers. Each condition's `matched` byte in `record` holds its result for
// the line last read.
void findLines(FindRecord& record, const FindSettings& settings, TextReader& input, TextWriter& output);
inline void findLines(FindRecord& record, TextReader& input, TextWriter& output) {
  findLines(record, FindSettings{}, input, output);
}

int findMain(int argc, char** argv);

}  // namespace ledgra
