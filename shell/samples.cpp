#include "shell/samples.h"

#include "shell/messages.h"

namespace ledgra {

bool requireInput(const ShellState& state, bool open) {
  if (!open) showMessage(kMsgInputNotFound, state.lastIoError);
  return open;
}

bool openInput(ShellState& state, bool open, InputFile& file, std::string& name, const std::string& newName,
               std::string& sample) {
  if (open) file.close();
  if (newName.empty()) {
    name.clear();
    return false;
  }
  state.lastIoError = file.open(newName);
  if (state.lastIoError != 0) {
    showMessage(kMsgInputNotFound, state.lastIoError);
    return false;
  }
  name = newName;
  state.lastIoError = file.readLine(sample);
  if (state.lastIoError == 0) return true;
  file.close();
  showMessage(kMsgErrorReadingInput, state.lastIoError);
  return false;
}

}  // namespace ledgra
