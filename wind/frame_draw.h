#pragma once

#include <cstdint>

namespace ledgra {

// The characters of a frame style: 0 blanks, 1 single, 2 double, 3 double
// sides with single top and bottom, 4 single sides with double top and
// bottom; any other value v frames with the character v.
struct FrameChars {
  uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};
FrameChars frameChars(int style);

// Corners at (x1, y1), (x2, y1), (x1, y2), (x2, y2), x2 - x1 - 1 horizontal
// characters between them, vertical characters at x1 and x2 on the rows in
// between; all in makeAttr(fg, bg), with the mouse pointer hidden.
void drawFrame(int x1, int y1, int x2, int y2, int fg, int bg, int style);

// drawFrame, then a blank interior in the same colours.
void drawBox(int x1, int y1, int x2, int y2, int fg, int bg, int style);

// Draws a growing series of boxes from the middle out, ending with the full
// box, waiting `stepDelay` times 1 ms after each step.
void explodeBox(int x1, int y1, int x2, int y2, int fg, int bg, int style, int stepDelay);

// The first part of every window: how long an exploding box waits per step
// (3 ms for ordinary windows, 1 ms for the menu bar).
class Canvas {
 public:
  int explodeDelay() const { return explodeDelay_; }
  void setExplodeDelay(int milliseconds) { explodeDelay_ = milliseconds; }
  void explodeBox(int x1, int y1, int x2, int y2, int fg, int bg, int style) const {
    ledgra::explodeBox(x1, y1, x2, y2, fg, bg, style, explodeDelay_);
  }

 protected:
  int explodeDelay_ = 3;
};

}  // namespace ledgra
