#include "shell/marking.h"

#include "shell/messages.h"
#include "shell/samples.h"
#include "wind/column_marker.h"
#include "wind/window.h"

namespace ledgra {
namespace {

constexpr int kColumnsShown = 73;

}  // namespace

bool markColumns(ShellState& state, std::string& sample, InputFile& file) {
  if (!state.inputAOpen) {
    showMessage(kMsgMarkNeedsInputA, state.lastIoError);
    return false;
  }
  ColumnMarker marker(3, 10, kColumnsShown);
  marker.setFrameStyle(8);
  marker.setTitle(inputLabel(state, file));
  for (;;) {
    marker.addTopic(sample);
    marker.setCurrent(1);
    int first = 0;
    int last = 0;
    const int result = marker.runMarker(first, last);
    // The marks are copied out after every run; they count only when the
    // run ended with a mark.
    state.markFirst = static_cast<int16_t>(first);
    state.markLast = static_cast<int16_t>(last);
    if (result == ColumnMarker::kCancelled) return false;
    if (result != ColumnMarker::kNextLine) return true;
    // At the end of the file the last line stays the sample.
    if (file.atEnd()) continue;
    state.lastIoError = file.readLine(sample);
    if (state.lastIoError != 0)
      showMessage(kMsgErrorReadingInput, state.lastIoError, "Marking goes on with the sample as it was read");
  }
}

void enterText(ShellState& state) {
  Window dialog(3, 10, 1);
  dialog.setFrameStyle(8);
  const std::string prompt = kEnterTextPrompt;
  dialog.addTopic(prompt + std::string(kEnteredTextWidth, ' '));
  bool cancelled = false;
  // The field begins two columns after the colon. Whichever key ends it,
  // the text typed so far is taken.
  dialog.inputDialog(state.enteredText, cancelled, 1, static_cast<int>(prompt.size()) + 3, kEnteredTextWidth);
}

}  // namespace ledgra
