#include "shell/prompt_entry.h"

#include <limits>

#include "platform/number_text.h"
#include "wind/window.h"

namespace ledgra {

namespace {

// The one-row prompt at column 3, row 10 over `text`. True when cancelled.
bool runPrompt(const std::string& prompt, std::string& text) {
  const size_t colon = prompt.find(':');
  const size_t afterColon = colon == std::string::npos ? prompt.size() : colon + 1;
  Window dialog(3, 10, 1);
  dialog.setFrameStyle(8);
  dialog.addTopic(prompt);
  bool cancelled = false;
  // The topic begins two columns after the window's left edge.
  const int colOffset = static_cast<int>(afterColon) + 3;
  const int width = static_cast<int>(prompt.size() - afterColon);
  // A value longer than the field is not shown: the field starts empty.
  if (text.size() <= static_cast<size_t>(width)) {
    dialog.editDialog(text, cancelled, 1, colOffset, width);
  } else {
    dialog.inputDialog(text, cancelled, 1, colOffset, width);
  }
  return cancelled;
}

}  // namespace

bool promptEdit(const std::string& prompt, std::string& value) {
  std::string text = value;
  if (runPrompt(prompt, text) || text.empty()) return false;
  value = text;
  return true;
}

bool askInteger(const std::string& prompt, int16_t& value) {
  std::string typed = std::to_string(value);
  if (!promptEdit(prompt, typed)) return true;
  const IntegerText number = readIntegerText(typed);
  if (!number.isNumber() || number.value < std::numeric_limits<int16_t>::min() ||
      number.value > std::numeric_limits<int16_t>::max())
    return false;
  value = static_cast<int16_t>(number.value);
  return true;
}

}  // namespace ledgra
