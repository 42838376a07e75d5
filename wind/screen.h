#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ledgra {

// A text attribute: foreground + 16 x background, low 8 bits.
uint8_t makeAttr(int fg, int bg);

// `count` copies of `ch`; empty when the count is negative or above 80, so
// frames and fills of impossible widths draw only their corners or nothing.
std::string repeatChar(char ch, int count);

// Writes text into consecutive cells from (col, row) in one attribute; a
// text longer than the rest of the row runs on into the next row, and
// whatever runs off the screen is dropped.
void fastWrite(int col, int row, uint8_t attr, std::string_view text);

// fastWrite in makeAttr(fg, bg) with the mouse pointer hidden meanwhile.
void writeText(int col, int row, int fg, int bg, std::string_view text);

// Centred between columns left and right; a text as wide as the range or
// wider starts at left, and of an odd leftover the extra column stays right.
void writeCentered(int left, int right, int row, int fg, int bg, std::string_view text);

// Centred on the 80-column row: from column 40 - length / 2.
void writeCenteredLine(int row, int fg, int bg, std::string_view text);

// Rows y1..y2 filled from column x1 with x2 - x1 + 1 copies of `ch`.
void fillChar(int x1, int y1, int x2, int y2, int fg, int bg, char ch);

// Blanks as fillChar does, with x2 first limited to column 80.
void fillBlank(int x1, int y1, int x2, int y2, int fg, int bg);

}  // namespace ledgra
