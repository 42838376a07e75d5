// ZvSetup: the colour setup program. It takes no arguments and keeps
// zelvor.cfg beside itself.
#include <cstdio>

#include "platform/console/terminal_console.h"
#include "platform/runtime_error.h"
#include "setup/config_file.h"
#include "setup/setup_program.h"
#include "tools/frame/options/program_page.h"

namespace {

// The terminal is given back before a run-time error report is written.
class InstalledTerminal {
 public:
  explicit InstalledTerminal(std::unique_ptr<ledgra::Console> console) { ledgra::installConsole(std::move(console)); }
  ~InstalledTerminal() { ledgra::releaseConsole(); }
  InstalledTerminal(const InstalledTerminal&) = delete;
  InstalledTerminal& operator=(const InstalledTerminal&) = delete;
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (const auto exitCode = ledgra::answerProgramOptions(ledgra::programPage("ZvSetup"), arguments)) return *exitCode;
  return ledgra::runGuarded([] {
    ledgra::TerminalOpenResult opened = ledgra::openTerminalConsole();
    if (!opened.console) {
      std::fprintf(stderr, "%s\n", opened.error.c_str());
      return 1;
    }
    const InstalledTerminal terminal(std::move(opened.console));
    return ledgra::runSetup(ledgra::configFilePath());
  });
}
