/*
 * Writes characters into screen cells, with fastWrite doing the work for the text and fill
 * functions alike. writeText hides the mouse pointer around it; the fills do not.
 */
#include "wind/screen.h"

#include <algorithm>

#include "wind/mouse.h"
#include "wind/video.h"

namespace ledgra {

uint8_t makeAttr(int fg, int bg) { return static_cast<uint8_t>((fg | bg * 16) & 0xFF); }

std::string repeatChar(char ch, int count) {
  if (count < 0 || count > 80) return {};
  return std::string(static_cast<size_t>(count), ch);
}

void fastWrite(int col, int row, uint8_t attr, std::string_view text) {
  for (const char ch : text) {
    // The column advances over a dropped cell too, so text starting before the screen still shows
    // its later characters.
    if (Cell* cell = screenCell(col, row)) *cell = Cell{static_cast<uint8_t>(ch), attr};
    ++col;
  }
}

void writeText(int col, int row, int fg, int bg, std::string_view text) {
  HiddenPointer hidden;
  fastWrite(col, row, makeAttr(fg, bg), text);
}

void writeCentered(int left, int right, int row, int fg, int bg, std::string_view text) {
  const int length = static_cast<int>(text.size());
  const int span = right - left + 1;
  // Span 6 and length 5 leave 1 / 2 = 0, so the text starts at left.
  const int col = length >= span ? left : left + (span - length) / 2;
  writeText(col, row, fg, bg, text);
}

void writeCenteredLine(int row, int fg, int bg, std::string_view text) {
  writeText(40 - static_cast<int>(text.size()) / 2, row, fg, bg, text);
}

void fillChar(int x1, int y1, int x2, int y2, int fg, int bg, char ch) {
  const std::string line = repeatChar(ch, x2 - x1 + 1);
  const uint8_t attr = makeAttr(fg, bg);
  for (int row = y1; row <= y2; ++row) fastWrite(x1, row, attr, line);
}

void fillBlank(int x1, int y1, int x2, int y2, int fg, int bg) {
  // Without the limit, a span above 80 would get an empty line from repeatChar and fill nothing.
  fillChar(x1, y1, std::min(x2, 80), y2, fg, bg, ' ');
}

}  // namespace ledgra
