/*
 * Lays a pick list out sideways: the topics stand side by side on one screen row, and `rows_`
 * counts the cells across. Drawing, mouse hits and scrolling all work in cells of `width_ + gap_`
 * columns, while the keys not handled here go to the base class.
 */
#include "wind/bar_list.h"

#include <algorithm>

#include "wind/mouse.h"
#include "wind/screen.h"
#include "wind/video.h"

namespace ledgra {

BarList::BarList(int x, int y, int rows) : PickList(x, y, rows) {
  gap_ = 1;
  explodeDelay_ = 1;
}

void BarList::init(int x, int y, int rows) {
  PickList::init(x, y, rows);
  gap_ = 1;
  explodeDelay_ = 1;
}

void BarList::drawTopics(int first) {
  if (first < 1 || first > topicCount()) return;
  for (int i = first; i <= topicCount() && i < first + rows_; ++i) {
    writeText(cellColumn(i - first + 1), y_ + 1, colors_.textFg, colors_.textBg, topic(i));
  }
}

void BarList::drawTopicAt(int i, bool highlighted) {
  if (i < 1 || i > topicCount()) return;
  // Topics beyond the last cell are drawn in it: with 5 cells, topic 7 goes into cell 5.
  drawTopicText(highlighted, cellColumn(std::min(i, rows_)), y_ + 1, topic(i));
}

int BarList::hitTest() {
  const int cellWidth = width_ + gap_;
  if (cellWidth <= 0 || !mouseInRect(x_ + 2, y_ + 1, x_ + cellWidth * rows_, y_ + 1)) return 0;
  // With x_ = 1 and cells of 10 columns, column 14 gives (14 - 1 - 2) / 10 + 1 = 2.
  const int hit = (mouseEventCol() - x_ - 2) / cellWidth + 1;
  return hit <= topicCount() ? hit : 0;
}

void BarList::scroll(bool forward) {
  const int cellWidth = width_ + gap_;
  const int start = x_ + 2;
  const int length = rows_ * cellWidth;
  const int row = y_ + 1;
  HiddenPointer hidden;
  auto moveCell = [row](int from, int to) {
    const Cell* source = screenCell(from, row);
    Cell* target = screenCell(to, row);
    if (source && target) *target = *source;
  };
  if (forward) {
    // Runs from the left so that each column is read before it is overwritten; the opposite shift
    // has to run from the right.
    for (int col = start; col < start + length - cellWidth; ++col) moveCell(col + cellWidth, col);
    return;
  }
  for (int col = start + length - 1; col >= start + cellWidth; --col) moveCell(col - cellWidth, col);
  // With 5 cells and current_ at 7, topic 2 fills the cell freed on the left.
  drawTopicText(false, start, row, topic(current_ - rows_));
}

int BarList::select() {
  bool done = false;
  while (!done) {
    const KeyCode key = getKey(idle_);
    if (key == kbRight) {
      moveDown();
    } else if (key == kbLeft) {
      moveUp();
    } else {
      done = commonKeys(key);
    }
  }
  return current_;
}

}  // namespace ledgra
