#pragma once

#include <cstdint>

#include "platform/console/console.h"

namespace ledgra {

// The colours a terminal offers: the sixteen of the PC, eight (bright
// foregrounds drawn bold, bright backgrounds dark), or none (a monochrome
// screen, shown with reverse, bold and underline).
enum class Palette { colors16, colors8, monochrome };

// How one attribute byte looks on the terminal. Colours are the terminal's
// numbers (0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan,
// 7 white, 8 to 15 their bright forms); -1 on a monochrome screen.
struct CellLook {
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool reverse = false;
  bool underline = false;
  bool hidden = false;  // the character is not shown
  bool operator==(const CellLook&) const = default;
};

CellLook cellLook(uint8_t attr, Palette palette);

enum class CursorStyle { hidden, underline, block };

// A cursor covering more than the bottom two scan lines is the insert
// cursor, shown as a block; a thinner one is the underline. The BIOS hides
// the cursor when bit 5 of its start line is set, when the start lies below
// the end, or when it stands off the screen.
CursorStyle cursorStyle(const CursorState& cursor);

}  // namespace ledgra
