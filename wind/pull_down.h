#pragma once

#include "wind/pick_list.h"

namespace ledgra {

// The pick list that opens beneath a menu bar title: single frame with a
// shadow, frame and interior in the text colours. Right and Left leave it
// towards the neighbouring title, a press on the bar row leaves it for the
// title pressed.
class PullDown : public PickList {
 public:
  // How the last select ended.
  static constexpr int kExitChosen = 0;  // a topic, or Esc
  static constexpr int kExitLeft = -1;
  static constexpr int kExitRight = 1;
  static constexpr int kExitBarClick = 2;  // also the state between runs
  // What select returns for a press on the bar row.
  static constexpr int kBarRowHit = 255;

  PullDown() : PullDown(1, 2, 0) {}
  PullDown(int x, int y, int rows);

  void init(int x, int y, int rows);

  int exitDirection() const { return exitDirection_; }
  void setExitDirection(int direction) { exitDirection_ = direction; }
  // `current` as it was before the last key of select.
  int lastItem() const { return lastItem_; }
  void setLastItem(int item) { lastItem_ = item; }
  // True until the first menu item constructs the pull-down.
  bool needsInit() const { return needsInit_; }
  void setNeedsInit(bool needed) { needsInit_ = needed; }

  // The topic pressed, else 255 for a press on the bar row, else 0.
  int hitTest() override;
  // Down and Up move, Right and Left leave, a press on a topic or the bar
  // row ends it, anything else goes to commonKeys; PgUp and PgDn do nothing.
  int select() override;

 private:
  void applyLook();

  int exitDirection_ = kExitBarClick;
  int lastItem_ = 1;
  bool needsInit_ = true;
};

}  // namespace ledgra
