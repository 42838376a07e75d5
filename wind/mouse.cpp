/*
 * Guards the console's mouse pointer and remembers the cell of the last recorded press, all in one
 * static state. Pointer calls reach the console only when the mouse is in use and the visibility
 * really changes.
 */
#include "wind/mouse.h"

#include "platform/console/console.h"
#include "wind/video.h"

namespace ledgra {
namespace {

struct MouseState {
  bool pointerVisible = true;
  int eventCol = 1;
  int eventRow = 1;
};

MouseState& mouseState() {
  static MouseState state;
  return state;
}

}  // namespace

bool mouseInUse() { return videoState().mouseWanted && console().mouseInstalled(); }

void mousePointer(bool visible) {
  if (!mouseInUse()) return;
  MouseState& state = mouseState();
  if (state.pointerVisible == visible) return;
  console().showMousePointer(visible);
  state.pointerVisible = visible;
}

// Guards can be nested: an inner one finds the pointer already hidden and leaves it so, and the
// outermost brings it back.
HiddenPointer::HiddenPointer() : wasVisible_(mouseState().pointerVisible) { mousePointer(false); }

HiddenPointer::~HiddenPointer() { mousePointer(wasVisible_); }

bool mouseInRect(int x1, int y1, int x2, int y2) {
  if (!mouseInUse()) return false;
  int col = 0, row = 0;
  console().mousePosition(col, row);
  return col >= x1 && col <= x2 && row >= y1 && row <= y2;
}

int mouseEventCol() { return mouseState().eventCol; }

int mouseEventRow() { return mouseState().eventRow; }

void recordMouseEvent(int col, int row) {
  mouseState().eventCol = col;
  mouseState().eventRow = row;
}

}  // namespace ledgra
