// ZvSetup: the colour setup program. It takes no arguments and keeps
// zelvor.cfg beside itself.
#include "platform/console/terminal_console.h"
#include "platform/runtime_error.h"
#include "setup/config_file.h"
#include "setup/setup_program.h"
#include "tools/frame/options/program_page.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (const auto exitCode = ledgra::answerProgramOptions(ledgra::programPage("ZvSetup"), arguments)) return *exitCode;
  return ledgra::runGuarded(
      "ZvSetup", [] { return ledgra::runOnTerminal([] { return ledgra::runSetup(ledgra::configFilePath()); }); });
}
