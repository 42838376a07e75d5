/*
 * Copies runs of screen cells along a row or from row to row, so that a view can slide without its
 * text being written again.
 */
#include "wind/cell_move.h"

#include <vector>

#include "wind/video.h"

namespace ledgra {

void moveRowCells(int fromCol, int toCol, int row, int count) {
  if (count <= 0) return;
  std::vector<Cell> moved;
  moved.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const Cell* source = screenCell(fromCol + i, row);
    // A source off the screen yields an empty cell, which still overwrites its target.
    moved.push_back(source ? *source : Cell{});
  }
  for (int i = 0; i < count; ++i) {
    if (Cell* target = screenCell(toCol + i, row)) *target = moved[static_cast<size_t>(i)];
  }
}

void copyRowCells(int col, int fromRow, int toRow, int count) {
  for (int c = col; c < col + count; ++c) {
    const Cell* source = screenCell(c, fromRow);
    Cell* target = screenCell(c, toRow);
    if (source && target) *target = *source;
  }
}

}  // namespace ledgra
