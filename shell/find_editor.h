#pragma once

#include <string>

#include "shell/shell.h"
#include "tools/frame/records/find_record.h"

namespace ledgra {

// The row-selection editor: conditions on columns marked on input A's
// sample, joined by OR and AND, saved as a directive file and run with the
// row selection tool.
void runFindEditor(Shell& shell);

// The conditions as the status line shows them: each one's connective
// (" " first, "+" OR, "&" AND), "F" and its number, e.g. " F1+F2&F3".
std::string findPreview(const FindRecord& record);

// The label of the case item: " Check Case " and "OFF" while case is
// ignored, "ON" while it counts.
std::string checkCaseLabel(bool ignoreCase);

}  // namespace ledgra
