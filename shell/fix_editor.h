#pragma once

#include "shell/shell.h"

namespace ledgra {

// The fixed-field editor: the characters that separate the fields of
// input A, saved as a directive file and run with the fixed-field tool.
// The status line shows the delimiters.
void runFixEditor(Shell& shell);

}  // namespace ledgra
