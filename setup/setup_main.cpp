// ZvSetup: the colour setup program. It takes no arguments and keeps
// zelvor.cfg beside itself.
#include "platform/console/terminal_console.h"
#include "platform/runtime_error.h"
#include "setup/config_file.h"
#include "setup/setup_program.h"

int main() {
  return ledgra::runGuarded(
      "ZvSetup", [] { return ledgra::runOnTerminal([] { return ledgra::runSetup(ledgra::configFilePath()); }); });
}
