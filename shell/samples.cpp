/*
 * Opens the inputs and reports those that cannot be used. Each attempt leaves its result in
 * `lastIoError`, which the messages print and requireInput shows again later. An input is told
 * from the other by its address in the state, so callers must pass the state's own file object and
 * not a copy.
 */
#include "shell/samples.h"

#include "shell/messages.h"

namespace ledgra {

std::string inputLabel(const ShellState& state, const InputFile& file) {
  return &file == &state.inputB ? "input B" : "input A";
}

std::string pickAgainAdvice(const std::string& label) { return "Pick " + label + " again in Files"; }

bool requireInput(const ShellState& state, const InputFile& file) {
  const bool isB = &file == &state.inputB;
  const bool open = isB ? state.inputBOpen : state.inputAOpen;
  if (open) return true;
  const std::string label = inputLabel(state, file);
  const std::string& name = isB ? state.fileNameB : state.fileNameA;
  showMessage(kMsgInputNotFound, state.lastIoError,
              name.empty() ? "Name " + label + " in Files first" : pickAgainAdvice(label));
  return false;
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
    showMessage(kMsgInputNotFound, state.lastIoError, pickAgainAdvice(inputLabel(state, file)));
    return false;
  }
  // Set before the first line is read, so a file that opens but cannot be read still leaves its
  // name here.
  name = newName;
  state.lastIoError = file.readLine(sample);
  if (state.lastIoError == 0) return true;
  file.close();
  showMessage(kMsgErrorReadingInput, state.lastIoError, "Pick a readable text file as " + inputLabel(state, file));
  return false;
}

}  // namespace ledgra
