#pragma once

#include <unistd.h>

#include "tools/frame/tool_frame.h"

namespace ledgra {

// Clears the screen before a tool writes its lines to the console: the
// terminal's clear sequence when standard output is a terminal, nothing when
// it is a file or a pipe.
inline void clearConsoleScreen() {
  if (::isatty(STDOUT_FILENO)) consoleWrite("\x1b[H\x1b[2J");
}

}  // namespace ledgra
