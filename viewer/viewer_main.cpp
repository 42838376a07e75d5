// ZvView: shows one text file full-screen.
#include "platform/console/terminal_console.h"
#include "platform/runtime_error.h"
#include "setup/config_file.h"
#include "tools/frame/options/program_page.h"
#include "viewer/viewer.h"

namespace {

std::unique_ptr<ledgra::Console> openTerminal(std::string& error) {
  ledgra::TerminalOpenResult opened = ledgra::openTerminalConsole();
  error = opened.error;
  // The move is written out because a returned member is not moved by itself, and a unique_ptr
  // cannot be copied.
  return std::move(opened.console);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (const auto exitCode = ledgra::answerProgramOptions(ledgra::programPage("ZvView"), arguments)) return *exitCode;
  // Only the first "--" goes, after the options have been answered, so what follows it is taken as
  // the file name.
  if (!arguments.empty() && arguments.front() == "--") arguments.erase(arguments.begin());
  return ledgra::runGuarded(
      "ZvView", [&] { return ledgra::runViewer(arguments, openTerminal, ledgra::configFilePath()); });
}
