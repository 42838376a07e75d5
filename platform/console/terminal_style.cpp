/*
 * Translates PC attribute bytes and cursor scan lines into looks a terminal can show, using only
 * the arguments and constant tables.
 */
#include "platform/console/terminal_style.h"

namespace ledgra {
namespace {

// The terminal's number for each of the PC's eight dark colours (black,
// blue, green, cyan, red, magenta, brown, light grey).
constexpr int kTerminalColor[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int kBright = 8;
constexpr int kUnderlineColor = 1;  // blue on black underlines on a monochrome screen
constexpr int kCursorHiddenBit = 0x20;
constexpr int kScanLineMask = 0x1F;
constexpr int kUnderlineLines = 2;

// The bright bit passes through unchanged: PC colour 14 gives entry 6, which is 3, plus 8, so 11.
int terminalColor(int pcColor) { return kTerminalColor[pcColor & 7] + (pcColor & kBright); }

CellLook monochromeLook(int foreground, int background) {
  CellLook look;
  look.bold = (foreground & kBright) != 0;
  // Reverse ignores the foreground's colour bits, so the hidden and underline tests apply only
  // when the background's low three bits are zero.
  if ((background & 7) != 0) {
    look.reverse = true;
  } else {
    look.hidden = (foreground & 7) == 0;
    look.underline = (foreground & 7) == kUnderlineColor;
  }
  return look;
}

}  // namespace

CellLook cellLook(uint8_t attr, Palette palette) {
  const int foreground = attr & 0x0F;
  const int background = attr >> 4;
  CellLook look;
  switch (palette) {
    case Palette::colors16:
      look.foreground = terminalColor(foreground);
      look.background = terminalColor(background);
      break;
    case Palette::colors8:
      // Masking keeps the numbers within 0 to 7; background 12 becomes 4, which maps to 1.
      look.foreground = terminalColor(foreground & 7);
      look.background = terminalColor(background & 7);
      look.bold = (foreground & kBright) != 0;
      break;
    case Palette::monochrome:
      look = monochromeLook(foreground, background);
      break;
  }
  return look;
}

CursorStyle cursorStyle(const CursorState& cursor) {
  const bool onScreen = cursor.col >= 1 && cursor.col <= kScreenColumns && cursor.row >= 1 &&
                        cursor.row <= kScreenRows;
  const int start = cursor.startLine & kScanLineMask;
  const int end = cursor.endLine & kScanLineMask;
  // The hide bit lies outside the scan line mask, so it is tested on the raw start line.
  if (!onScreen || (cursor.startLine & kCursorHiddenBit) || start > end) return CursorStyle::hidden;
  return end - start + 1 > kUnderlineLines ? CursorStyle::block : CursorStyle::underline;
}

}  // namespace ledgra
