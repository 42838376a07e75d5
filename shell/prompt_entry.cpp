#include "shell/prompt_entry.h"

#include <limits>

#include "platform/number_text.h"
#include "wind/window.h"

namespace ledgra {

bool promptEntry(const std::string& prompt, std::string& text) {
  const size_t colon = prompt.find(':');
  const size_t afterColon = colon == std::string::npos ? prompt.size() : colon + 1;
  Window dialog(3, 10, 1);
  dialog.setFrameStyle(8);
  dialog.addTopic(prompt);
  bool cancelled = false;
  // The topic begins two columns after the window's left edge.
  dialog.inputDialog(text, cancelled, 1, static_cast<int>(afterColon) + 3,
                     static_cast<int>(prompt.size() - afterColon));
  return cancelled;
}

bool askInteger(const std::string& prompt, int16_t& value) {
  std::string typed;
  promptEntry(prompt, typed);
  const IntegerText number = readIntegerText(typed);
  if (!number.isNumber() || number.value < std::numeric_limits<int16_t>::min() ||
      number.value > std::numeric_limits<int16_t>::max())
    return false;
  value = static_cast<int16_t>(number.value);
  return true;
}

}  // namespace ledgra
