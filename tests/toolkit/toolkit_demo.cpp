// Drives the window toolkit in a real terminal.
#include "platform/console/terminal_console.h"
#include "tests/toolkit/demo_menu.h"

int main() {
  ledgra::installConsole(ledgra::makeTerminalConsole());
  const int exitCode = ledgra::runToolkitDemo();
  ledgra::releaseConsole();
  return exitCode;
}
