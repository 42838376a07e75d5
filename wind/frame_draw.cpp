#include "wind/frame_draw.h"

#include <string>

#include "platform/console/console.h"
#include "wind/mouse.h"
#include "wind/screen.h"

namespace ledgra {

FrameChars frameChars(int style) {
  switch (style) {
    case 0: return {' ', ' ', ' ', ' ', ' ', ' '};
    case 1: return {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
    case 2: return {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};
    case 3: return {0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xBA};
    case 4: return {0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xB3};
    default: {
      const auto ch = static_cast<uint8_t>(style);
      return {ch, ch, ch, ch, ch, ch};
    }
  }
}

void drawFrame(int x1, int y1, int x2, int y2, int fg, int bg, int style) {
  const FrameChars chars = frameChars(style);
  const uint8_t attr = makeAttr(fg, bg);
  const std::string horizontal = repeatChar(static_cast<char>(chars.horizontal), x2 - x1 - 1);
  const std::string vertical(1, static_cast<char>(chars.vertical));
  auto corner = [](uint8_t ch) { return std::string(1, static_cast<char>(ch)); };
  HiddenPointer hidden;
  fastWrite(x1, y1, attr, corner(chars.topLeft));
  fastWrite(x1 + 1, y1, attr, horizontal);
  fastWrite(x2, y1, attr, corner(chars.topRight));
  for (int row = y1 + 1; row <= y2 - 1; ++row) {
    fastWrite(x1, row, attr, vertical);
    fastWrite(x2, row, attr, vertical);
  }
  fastWrite(x1, y2, attr, corner(chars.bottomLeft));
  fastWrite(x1 + 1, y2, attr, horizontal);
  fastWrite(x2, y2, attr, corner(chars.bottomRight));
}

void drawBox(int x1, int y1, int x2, int y2, int fg, int bg, int style) {
  drawFrame(x1, y1, x2, y2, fg, bg, style);
  fillBlank(x1 + 1, y1 + 1, x2 - 1, y2 - 1, fg, bg);
}

// The boxes start as a 4 x 4 square in the middle (the full width or height
// when the box is narrower or lower than that) and grow by one row up and
// down per step; a box whose doubled height exceeds its width grows by two
// columns per step on each side, any other by one.
void explodeBox(int x1, int y1, int x2, int y2, int fg, int bg, int style, int stepDelay) {
  const int step = (y2 - y1 + 1) * 2 > x2 - x1 + 1 ? 2 : 1;
  int left = (x2 - x1) / 2 + x1 - 1;
  int right = left + 3;
  int top = (y2 - y1) / 2 + y1 - 1;
  int bottom = top + 3;
  if (x2 - x1 < 3) {
    left = x1;
    right = x2;
  }
  if (y2 - y1 < 3) {
    top = y1;
    bottom = y2;
  }
  do {
    drawBox(left, top, right, bottom, fg, bg, style);
    left = x1 + step > left ? x1 : left - step;
    if (top > y1) --top;
    right = right + step > x2 ? x2 : right + step;
    if (bottom + 1 <= y2) ++bottom;
    for (int wait = 0; wait < stepDelay; ++wait) console().delay(1);
  } while (left != x1 || top != y1 || right != x2 || bottom != y2);
  drawBox(x1, y1, x2, y2, fg, bg, style);
}

}  // namespace ledgra
