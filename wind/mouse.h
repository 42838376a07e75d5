#pragma once

namespace ledgra {

// The mouse is used when the toolkit wants it and the console has one.
bool mouseInUse();

// Shows or hides the pointer when the mouse is used; otherwise nothing.
void mousePointer(bool visible);

// Hides the pointer while the screen is written and gives it back its
// earlier state afterwards.
class HiddenPointer {
 public:
  HiddenPointer();
  ~HiddenPointer();
  HiddenPointer(const HiddenPointer&) = delete;
  HiddenPointer& operator=(const HiddenPointer&) = delete;

 private:
  bool wasVisible_;
};

// True when the mouse is used and the pointer's cell lies inside the
// rectangle (inclusive).
bool mouseInRect(int x1, int y1, int x2, int y2);

// Where the pointer was at the last button press that getKey returned.
int mouseEventCol();
int mouseEventRow();
void recordMouseEvent(int col, int row);

}  // namespace ledgra
