/*
 * Copies screen cells to and from a flat buffer, walking the rectangle row by row in both
 * directions so that an index names the same place each time.
 */
#include "wind/rect.h"

#include <cstdint>

#include "wind/mouse.h"
#include "wind/video.h"

namespace ledgra {
namespace {

struct ByteRect {
  int x1, y1, x2, y2;
  int columns() const { return x2 >= x1 ? x2 - x1 + 1 : 0; }
  int rows() const { return y2 >= y1 ? y2 - y1 + 1 : 0; }
};

// Values wrap modulo 256: -1 becomes 255 and 256 becomes 0, so a range can turn empty or very
// wide.
ByteRect byteRect(int x1, int y1, int x2, int y2) {
  return {static_cast<uint8_t>(x1), static_cast<uint8_t>(y1), static_cast<uint8_t>(x2),
          static_cast<uint8_t>(y2)};
}

}  // namespace

std::vector<Cell> saveRect(int x1, int y1, int x2, int y2) {
  const ByteRect rect = byteRect(x1, y1, x2, y2);
  std::vector<Cell> buffer;
  buffer.reserve(static_cast<size_t>(rect.columns()) * static_cast<size_t>(rect.rows()));
  HiddenPointer hidden;
  for (int row = rect.y1; row <= rect.y2; ++row) {
    for (int col = rect.x1; col <= rect.x2; ++col) {
      const Cell* cell = screenCell(col, row);
      // Off-screen places still add a cell, which keeps the later cells at the index restoreRect
      // expects.
      buffer.push_back(cell ? *cell : Cell{});
    }
  }
  return buffer;
}

void restoreRect(int x1, int y1, int x2, int y2, const std::vector<Cell>& buffer) {
  const ByteRect rect = byteRect(x1, y1, x2, y2);
  HiddenPointer hidden;
  size_t next = 0;
  for (int row = rect.y1; row <= rect.y2; ++row) {
    for (int col = rect.x1; col <= rect.x2 && next < buffer.size(); ++col, ++next) {
      if (Cell* cell = screenCell(col, row)) *cell = buffer[next];
    }
  }
}

}  // namespace ledgra
