#pragma once

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/records/find_record.h"
#include "tools/frame/tool_frame.h"

namespace ledgra {

// Copies to the output, unchanged and in order, the input lines for which
// the record's conditions hold. Each condition's `matched` byte in `record`
// holds its result for the line last read.
void findLines(FindRecord& record, TextReader& input, TextWriter& output);

int findMain(int argc, char** argv);

}  // namespace ledgra
