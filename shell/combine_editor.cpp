/*
 * Asks for a count and a separator in two dialogs, builds the combiner's command line from them
 * and hands it to runCommand. Both dialogs leave their text in state.enteredText, so the order of
 * dialog, copy, dialog matters.
 */
#include "shell/combine_editor.h"

#include <algorithm>

#include "shell/editor_framework.h"
#include "shell/marking.h"
#include "shell/run_command.h"
#include "shell/samples.h"
#include "platform/shell_quote.h"
#include "tools/frame/tool_catalogue.h"
#include "wind/window.h"

namespace ledgra {
namespace {

constexpr const char* kDefaultCount = "2";
constexpr int kCountWidth = 6;

// "Enter line count :" with a field of 6 characters two columns after the
// colon; the text typed, whichever key ended the field, goes to
// `enteredText`.
void enterLineCount(ShellState& state) {
  const std::string prompt = "Enter line count :";
  Window dialog(45, 4, 1);
  dialog.setFrameStyle(8);
  // The 7 blanks make room for one gap and the 6 cells of the field, which starts at 18 + 3 = 21.
  dialog.addTopic(prompt + std::string(7, ' '));
  bool cancelled = false;
  dialog.inputDialog(state.enteredText, cancelled, 1, static_cast<int>(prompt.size()) + 3, kCountWidth);
}

}  // namespace

std::string combinerCommandLine(const std::string& shellDir, const std::string& count,
                                const std::string& separator) {
  std::string encoded = separator;
  std::replace(encoded.begin(), encoded.end(), ' ', '#');
  // The count is not checked for being a number, only quoted. The separator keeps its quotes even
  // when empty, so it still counts as an argument.
  return quoteForShell(shellDir + std::string(toolInfo(ToolId::combine).commandWord)) + " " + quoteForShell(count.empty() ? kDefaultCount : count) +
         " " + doubleQuoteForShell(encoded);
}

void runCombineLines(Shell& shell) {
  ShellState& state = shell.state;
  if (!requireInput(state, state.inputA) || !outputSparesInputs(state)) return;
  enterLineCount(state);
  // A copy, because enterText overwrites enteredText with the separator.
  const std::string count = state.enteredText;
  enterText(state);
  state.commandLine = combinerCommandLine(state.shellDir, count, state.enteredText);
  runCommand(state, shell.children);
}

}  // namespace ledgra
