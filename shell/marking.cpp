#include "shell/marking.h"

#include "shell/messages.h"

namespace ledgra {

bool markColumns(ShellState& state, std::string& sample, InputFile& file) {
  if (!state.inputAOpen) {
    showMessage(kMsgMarkNeedsInputA, state.lastIoError);
    return false;
  }
  (void)sample;
  (void)file;
  return false;
}

void enterText(ShellState& state) { state.enteredText.clear(); }

}  // namespace ledgra
