#pragma once

#include <string>

#include "shell/shell.h"
#include "tools/frame/records/cut_record.h"

namespace ledgra {

// The column-cut editor: fields marked on input A's sample and literals, in
// order, saved as a directive file and run with the column-cut tool.
void runCutEditor(Shell& shell);

// The line the column-cut tool would make of `sample`: each field's text of
// the sample or its literal, joined, kept to 255 characters.
std::string cutPreview(const CutRecord& record, const std::string& sample);

}  // namespace ledgra
