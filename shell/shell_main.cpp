// The menu shell on the terminal.
#include "platform/console/terminal_console.h"
#include "platform/runtime_error.h"
#include "shell/shell.h"
#include "shell/system_child_host.h"

int main() {
  return ledgra::runGuarded("Ledgra", [] {
    return ledgra::runOnTerminal([] {
      ledgra::SystemChildHost children;
      ledgra::Shell shell(children);
      return ledgra::runShell(shell);
    });
  });
}
