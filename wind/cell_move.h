#pragma once

namespace ledgra {

// Copies `count` cells of one row, starting at (fromCol, row), to the cells
// starting at (toCol, row) as they stood before the copy, so a range may
// slide over itself by a column. Places off the screen are skipped.
void moveRowCells(int fromCol, int toCol, int row, int count);

// Copies `count` cells from (col, fromRow) onto (col, toRow).
void copyRowCells(int col, int fromRow, int toRow, int count);

}  // namespace ledgra
