#pragma once

#include "wind/pick_list.h"

namespace ledgra {

// A pick list laid out as cells on one row: cell k starts at column
// x + 2 + (k - 1) x (width + gap) on row y + 1, and `rows` is the number of
// cells shown. Right and Left move along it.
class BarList : public PickList {
 public:
  BarList() : BarList(1, 1, 0) {}
  BarList(int x, int y, int rows);

  // PickList::init, then one blank column between cells.
  void init(int x, int y, int rows);

  int gap() const { return gap_; }
  void setGap(int gap) { gap_ = gap; }

  // Topics first, first + 1, ... unpadded in the text colours, cell by cell.
  void drawTopics(int first) override;
  void drawTopicAt(int i, bool highlighted) override;
  int hitTest() override;
  // Shifts the cells one cell towards the start (forward) or the end; when
  // shifting towards the end, topic current - rows goes into the first cell.
  void scroll(bool forward) override;
  int select() override;

 protected:
  int cellColumn(int cell) const { return x_ + 2 + (cell - 1) * (width_ + gap_); }

  int gap_ = 1;
};

}  // namespace ledgra
