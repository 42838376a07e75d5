#pragma once

#include <vector>

#include "platform/console/console.h"

namespace ledgra {

// The cells of rows y1..y2, columns x1..x2, row after row: (x2 - x1 + 1) x
// (y2 - y1 + 1) cells, none when either range is empty. Coordinates are
// taken as 8-bit values; a row that runs past column 80 runs on into the
// next row, and places off the screen read as blanks.
std::vector<Cell> saveRect(int x1, int y1, int x2, int y2);

// Copies saved cells back into the same rectangle; a buffer shorter than
// the rectangle restores only what it holds.
void restoreRect(int x1, int y1, int x2, int y2, const std::vector<Cell>& buffer);

}  // namespace ledgra
