/*
 * Checks the attribute and cursor translations against tables of inputs with their expected
 * results, each table run by one loop whose failure message names the case.
 */
#include "platform/console/terminal_style.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

CellLook colours(int foreground, int background, bool bold = false) {
  CellLook look;
  look.foreground = foreground;
  look.background = background;
  look.bold = bold;
  return look;
}

// Leaves both colours at their default of -1, so a monochrome result that sets a colour number
// fails the comparison.
CellLook mono(bool bold, bool reverse, bool underline, bool hidden) {
  CellLook look;
  look.bold = bold;
  look.reverse = reverse;
  look.underline = underline;
  look.hidden = hidden;
  return look;
}

// The same attribute appears under different palettes to show what changes: 0x1F gives foreground
// 15 with sixteen colours, but 7 plus bold with eight. With 0x5D on eight colours, foreground 13
// and background 5 both become 5, leaving bold as the only trace of the bright bit.
TEST(TerminalStyle, AttributesOnEachPalette) {
  const struct {
    uint8_t attr;
    Palette palette;
    CellLook look;
  } cases[] = {
      {0x07, Palette::colors16, colours(7, 0)},
      {0x1F, Palette::colors16, colours(15, 4)},  // white on blue
      {0x4E, Palette::colors16, colours(11, 1)},  // yellow on red
      {0x36, Palette::colors16, colours(3, 6)},   // brown on cyan
      {0xC0, Palette::colors16, colours(0, 9)},   // bright background, not blinking
      {0xF9, Palette::colors16, colours(12, 15)},
      {0x1F, Palette::colors8, colours(7, 4, true)},
      {0xC0, Palette::colors8, colours(0, 1)},  // eight colours: the dark background
      {0x5D, Palette::colors8, colours(5, 5, true)},
      {0x07, Palette::monochrome, mono(false, false, false, false)},
      {0x0F, Palette::monochrome, mono(true, false, false, false)},
      {0x70, Palette::monochrome, mono(false, true, false, false)},
      {0x01, Palette::monochrome, mono(false, false, true, false)},
      {0x09, Palette::monochrome, mono(true, false, true, false)},
      {0x00, Palette::monochrome, mono(false, false, false, true)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cellLook(c.attr, c.palette), c.look)
        << "attribute " << std::hex << int(c.attr) << " palette " << int(c.palette);
}

TEST(TerminalStyle, CursorShapes) {
  const struct {
    CursorState cursor;
    CursorStyle style;
  } cases[] = {
      {{1, 1, 6, 7}, CursorStyle::underline},    // colour overwrite cursor
      {{1, 1, 4, 7}, CursorStyle::block},        // colour insert cursor
      {{80, 25, 12, 13}, CursorStyle::underline},  // monochrome overwrite cursor
      {{80, 25, 8, 13}, CursorStyle::block},     // monochrome insert cursor
      {{1, 1, 0, 7}, CursorStyle::block},
      {{1, 1, 7, 7}, CursorStyle::underline},
      {{1, 1, 0x20, 0}, CursorStyle::hidden},
      {{1, 1, 0x26, 7}, CursorStyle::hidden},
      {{1, 1, 7, 6}, CursorStyle::hidden},
      {{1, 26, 6, 7}, CursorStyle::hidden},  // moved off the screen
      {{81, 1, 6, 7}, CursorStyle::hidden},
      {{0, 1, 6, 7}, CursorStyle::hidden},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cursorStyle(c.cursor), c.style)
        << c.cursor.col << "," << c.cursor.row << " lines " << c.cursor.startLine << ".."
        << c.cursor.endLine;
}

}  // namespace
}  // namespace ledgra
