#pragma once

#include <string>

#include "shell/shell.h"
#include "tools/frame/records/sort_record.h"

namespace ledgra {

// The sort editor: sort keys marked on input A's sample, each ascending or
// descending, and the record size, saved as a directive file and run with
// the sort tool.
void runSortEditor(Shell& shell);

// The sort key of `sample`: each key's text of the sample, joined, kept to
// 255 characters.
std::string sortPreview(const SortRecord& record, const std::string& sample);

}  // namespace ledgra
