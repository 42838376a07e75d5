/*
 * Keeps one text attribute for the whole program and moves the cursor by treating the screen as a
 * single run of cells.
 */
#include "wind/text_output.h"

#include <algorithm>

#include "platform/console/console.h"
#include "wind/cursor.h"
#include "wind/screen.h"

namespace ledgra {
namespace {

uint8_t& currentTextAttr() {
  static uint8_t attr = kPlainTextAttr;
  return attr;
}

}  // namespace

uint8_t textAttr() { return currentTextAttr(); }

void setTextAttr(uint8_t attr) { currentTextAttr() = attr; }

void writeAtCursor(std::string_view text) {
  const CursorState at = getCursor();
  fastWrite(at.col, at.row, textAttr(), text);
  // Three characters from column 79 of row 1 give offset 81, which is column 2 of row 2.
  const int offset = (at.row - 1) * kScreenColumns + (at.col - 1) + static_cast<int>(text.size());
  const int last = kScreenColumns * kScreenRows - 1;
  // Text that runs off the end leaves the cursor here, on the last cell.
  const int end = std::clamp(offset, 0, last);
  gotoXY(end % kScreenColumns + 1, end / kScreenColumns + 1);
}

}  // namespace ledgra
