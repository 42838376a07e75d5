#pragma once

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/records/calc_record.h"

namespace ledgra::reference {

// The result lines of `calculateLines` as the first release wrote them, and
// its exit code: the reference the tool's output is compared with.
int referenceCalculateLines(const CalcRecord& record, TextReader& input, TextWriter& output);

}  // namespace ledgra::reference
