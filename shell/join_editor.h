#pragma once

#include <string>

#include "shell/shell.h"
#include "tools/frame/records/join_record.h"

namespace ledgra {

// The join editor: the key fields of inputs A and B, the output fields of
// each, and the join method, saved as a directive file and run with the
// join tool.
void runJoinEditor(Shell& shell);

// The line the join tool would make of the two samples: A's output fields
// of `sampleA`, then B's of `sampleB`, kept to 255 characters.
std::string joinPreview(const JoinRecord& record, const std::string& sampleA, const std::string& sampleB);

}  // namespace ledgra
