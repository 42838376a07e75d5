/*
 * Turns message numbers into texts and shows them, or lines given directly, in a box that waits
 * for a key. Both forms of showMessage end in showMessageBox, which makes control bytes visible.
 * Long text has to be split by wrapForMessageBox first, because the box itself neither wraps nor
 * limits its lines.
 */
#include "shell/messages.h"

#include <algorithm>
#include <array>

#include "platform/console/console.h"
#include "platform/visible_text.h"
#include "wind/color_set.h"
#include "wind/window.h"

namespace ledgra {
namespace {

// A text's place is its number, counted from 1, so a new one belongs at the end. A trailing blank
// leaves room for a result number.
constexpr std::array<const char*, 12> kMessages{
    "Must specify INPUT A file name before doing MARK",
    "Input file not found ",
    "Not enough memory to sort directory",
    "Too many files to sort directory",
    "Insufficient memory to store free list",
    "DOS setblock error before EXEC call",
    "DOS setblock error after EXEC call",
    "Insufficient memory to run DOS command",
    "Error reading input file ",
    "Error reading report file",
    "Directive file not found",
    "Error reading directive file ",
};

bool endsWithResult(int n) {
  return n == kMsgInputNotFound || n == kMsgErrorReadingInput || n == kMsgErrorReadingDirective;
}

constexpr int kBoxStyle = 8;
constexpr int kBoxX = 8;
constexpr int kBoxY = 10;
// Rows 11 .. 22 for lines, then the blank row and the prompt above the frame.
constexpr size_t kMaxBoxLines = 12;

}  // namespace

std::string messageText(int n, int ioError) {
  if (n < 1 || n > static_cast<int>(kMessages.size())) return "";
  std::string text = kMessages[static_cast<size_t>(n - 1)];
  if (endsWithResult(n)) text += std::to_string(ioError);
  return text;
}

void showMessageBox(const std::vector<std::string>& lines) {
  // Two rows are added for the blank row and the prompt. An empty list still gets one text row.
  Window box(kBoxX, kBoxY, static_cast<int>(std::max<size_t>(lines.size(), 1)) + 2);
  const bool mono = monochromeMode(console().videoMode());
  const int fg = mono ? 0 : 15;
  const int bg = mono ? 7 : 4;
  box.setColors(kBoxStyle, fg, bg, fg, bg, fg, bg, fg, bg);
  // Names and typed texts in the lines show their control bytes as "\x1b".
  for (const auto& line : lines) box.addTopic(visibleText(line));
  box.showAndWait(/*enterCloses=*/true);
}

std::vector<std::string> wrapForMessageBox(const std::string& text, size_t width) {
  const std::string shown = visibleText(text);
  std::vector<std::string> lines;
  // `width` must be above 0 or the loop never ends. Empty text gives no lines.
  for (size_t at = 0; at < shown.size(); at += width) lines.push_back(shown.substr(at, width));
  if (lines.size() > kMaxBoxLines) {
    // Of 20 lines the first 6 and last 5 stay, and with "..." between them they fill the 12 rows.
    const size_t keepFirst = kMaxBoxLines / 2;
    const size_t keepLast = kMaxBoxLines - keepFirst - 1;
    lines.erase(lines.begin() + static_cast<long>(keepFirst), lines.end() - static_cast<long>(keepLast));
    lines.insert(lines.begin() + static_cast<long>(keepFirst), "...");
  }
  return lines;
}

void showMessage(int n, int ioError) {
  const std::string text = messageText(n, ioError);
  // Any other number shows an empty box.
  showMessageBox(text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text});
}

void showMessage(int n, int ioError, const std::string& advice) {
  // The advice keeps the second row even when the number has no text.
  showMessageBox({messageText(n, ioError), advice});
}

}  // namespace ledgra
