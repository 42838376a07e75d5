/*
 * Passes cursor moves and shapes on to the console and picks the insert and overwrite shapes by
 * the screen's kind of character cell.
 */
#include "wind/cursor.h"

#include "wind/video.h"

namespace ledgra {
namespace {

bool monochromeCell() { return videoState().videoSegment == kMonoSegment; }

}  // namespace

CursorState getCursor() {
  CursorState state = console().cursor();
  state.startLine &= 0x0F;
  state.endLine &= 0x0F;
  return state;
}

void gotoXY(int col, int row) { console().setCursorPosition(col, row); }

void setCursorShape(int startLine, int endLine) { console().setCursorShape(startLine, endLine); }

void insertCursor() {
  if (monochromeCell()) {
    setCursorShape(8, 13);
  } else {
    setCursorShape(4, 7);
  }
}

void overwriteCursor() {
  if (monochromeCell()) {
    // Scan lines count from 0, so these are the bottom two of 14.
    setCursorShape(12, 13);
  } else {
    setCursorShape(6, 7);
  }
}

}  // namespace ledgra
