// The menu shell on the terminal.
#include "platform/console/terminal_console.h"
#include "platform/runtime_error.h"
#include "shell/shell.h"
#include "shell/system_child_host.h"
#include "tools/frame/options/program_page.h"

// Program options are answered first, so such a call returns its exit code before the terminal or
// the shell is set up.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (const auto exitCode = ledgra::answerProgramOptions(ledgra::programPage("Ledgra"), arguments)) return *exitCode;
  return ledgra::runGuarded("Ledgra", [] {
    return ledgra::runOnTerminal([] {
      // Declared before the shell, which keeps a reference to it.
      ledgra::SystemChildHost children;
      ledgra::Shell shell(children);
      return ledgra::runShell(shell);
    });
  });
}
