/*
 * Runs a pick list under a menu bar and reports its end in two parts: select returns the current
 * item, and exitDirection_ tells whether an arrow key, a bar press or something else ended the
 * run.
 */
#include "wind/pull_down.h"

#include "wind/mouse.h"

namespace ledgra {

inline constexpr int kSingleFrameWithShadow = 6;

PullDown::PullDown(int x, int y, int rows) : PickList(x, y, rows) { applyLook(); }

void PullDown::init(int x, int y, int rows) {
  PickList::init(x, y, rows);
  applyLook();
}

void PullDown::applyLook() {
  frameStyle_ = kSingleFrameWithShadow;
  colors_.frameFg = colors_.textFg;
  colors_.frameBg = colors_.textBg;
  exitDirection_ = kExitBarClick;
}

int PullDown::hitTest() {
  const int topicHit = PickList::hitTest();
  if (topicHit != 0) return topicHit;
  if (mouseInRect(1, 1, 80, 1)) return kBarRowHit;
  return 0;
}

int PullDown::select() {
  // Cleared for each run, or a topic press would still report how the previous run ended.
  exitDirection_ = kExitChosen;
  bool done = false;
  while (!done) {
    lastItem_ = current_;
    const KeyCode key = getKey(idle_);
    switch (key) {
      case kbDown:
        moveDown();
        break;
      case kbUp:
        moveUp();
        break;
      case kbRight:
        exitDirection_ = kExitRight;
        done = true;
        break;
      case kbLeft:
        exitDirection_ = kExitLeft;
        done = true;
        break;
      case kbLeftButton: {
        const int hit = hitTest();
        if (hit == 0) break;
        // A bar press makes current_ 255, so lastItem_ is what still holds the topic that was
        // current.
        current_ = hit;
        done = true;
        if (hit == kBarRowHit) exitDirection_ = kExitBarClick;
        break;
      }
      default:
        done = commonKeys(key);
        break;
    }
  }
  return current_;
}

}  // namespace ledgra
