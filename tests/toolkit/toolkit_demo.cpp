// Drives the window toolkit in a real terminal.
#include <cstdio>

#include "platform/console/terminal_console.h"
#include "tests/toolkit/demo_menu.h"

int main() {
  ledgra::TerminalOpenResult terminal = ledgra::openTerminalConsole();
  if (!terminal.console) {
    std::fprintf(stderr, "%s\n", terminal.error.c_str());
    return 1;
  }
  // The demo draws through console(), so the console is installed before it starts and released
  // after its last output, before the exit code is returned.
  ledgra::installConsole(std::move(terminal.console));
  const int exitCode = ledgra::runToolkitDemo();
  ledgra::releaseConsole();
  return exitCode;
}
