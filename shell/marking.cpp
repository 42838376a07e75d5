#include "shell/marking.h"

#include "shell/messages.h"
#include "wind/window.h"

namespace ledgra {
namespace {

constexpr int kEnteredTextWidth = 40;

}  // namespace

bool markColumns(ShellState& state, std::string& sample, InputFile& file) {
  if (!state.inputAOpen) {
    showMessage(kMsgMarkNeedsInputA, state.lastIoError);
    return false;
  }
  (void)sample;
  (void)file;
  return false;
}

void enterText(ShellState& state) {
  Window dialog(3, 10, 1);
  dialog.setFrameStyle(8);
  const std::string prompt = "Enter text :";
  dialog.addTopic(prompt + std::string(kEnteredTextWidth, ' '));
  bool cancelled = false;
  // The field begins two columns after the colon. Whichever key ends it,
  // the text typed so far is taken.
  dialog.inputDialog(state.enteredText, cancelled, 1, static_cast<int>(prompt.size()) + 3, kEnteredTextWidth);
}

}  // namespace ledgra
