// The menu shell on the terminal.
#include <cstdio>

#include "platform/console/terminal_console.h"
#include "platform/runtime_error.h"
#include "shell/shell.h"
#include "shell/system_child_host.h"
#include "tools/frame/options/program_page.h"

namespace {

// Gives the terminal back however the shell ends, before a run-time error
// report is written.
struct TerminalInUse {
  ~TerminalInUse() { ledgra::releaseConsole(); }
};

int runOnTerminal() {
  ledgra::TerminalOpenResult terminal = ledgra::openTerminalConsole();
  if (!terminal.console) {
    std::fprintf(stderr, "%s\n", terminal.error.c_str());
    return 1;
  }
  ledgra::installConsole(std::move(terminal.console));
  const TerminalInUse inUse;
  ledgra::SystemChildHost children;
  ledgra::Shell shell(children);
  return ledgra::runShell(shell);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (const auto exitCode = ledgra::answerProgramOptions(ledgra::programPage("Ledgra"), arguments)) return *exitCode;
  return ledgra::runGuarded(runOnTerminal);
}
