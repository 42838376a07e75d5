/*
 * Opens boxes over the screen so that they can be undone: openBox has pushSavedArea record the
 * cells and cursor before anything is drawn, and popSavedArea puts the newest record back. Callers
 * share the one stack from saveStack, so closes must mirror opens.
 */
#include "wind/save_stack.h"

#include <new>

#include "wind/cursor.h"
#include "wind/fatal_error.h"
#include "wind/frame_draw.h"
#include "wind/rect.h"
#include "wind/screen.h"

namespace ledgra {

bool shadowedStyle(int style) { return style >= 5 && style <= 9; }

std::optional<SavedArea> SaveStack::pop() {
  if (areas_.empty()) return std::nullopt;
  SavedArea area = std::move(areas_.back());
  areas_.pop_back();
  return area;
}

SaveStack& saveStack() {
  static SaveStack stack;
  return stack;
}

void pushSavedArea(int x1, int y1, int x2, int y2, int style) {
  SaveStack& stack = saveStack();
  if (stack.full()) fatalError(kFatalMaxWindows);
  // Must agree with the shadow condition in openBox, or shadow cells would outlive the box. A box
  // on columns 10..20 and rows 5..8 in style 8 saves columns 9..20 and rows 5..9.
  if (shadowedStyle(style) && x1 > 1) {
    --x1;
    ++y2;
  }
  try {
    SavedArea area{x1, y1, x2, y2, getCursor(), saveRect(x1, y1, x2, y2)};
    stack.push(std::move(area));
  } catch (const std::bad_alloc&) {
    fatalError(kFatalWindowMemory);
  }
}

void popSavedArea() {
  std::optional<SavedArea> area = saveStack().pop();
  if (!area) return;
  restoreRect(area->x1, area->y1, area->x2, area->y2, area->buffer);
  gotoXY(area->cursor.col, area->cursor.row);
  setCursorShape(area->cursor.startLine, area->cursor.endLine);
}

void openBox(int x1, int y1, int x2, int y2, int fg, int bg, int style) {
  pushSavedArea(x1, y1, x2, y2, style);
  // At column 1 a shadowed style keeps its frame and only loses the shadow.
  drawBox(x1, y1, x2, y2, fg, bg, shadowedStyle(style) ? style - 5 : style);
  if (!shadowedStyle(style) || x1 <= 1) return;
  const uint8_t shadow = makeAttr(kShadowColor, 0);
  for (int row = y1 + 1; row <= y2 + 1; ++row) fastWrite(x1 - 1, row, shadow, " ");
  // For columns 10..20 this writes 9 blanks, on columns 10..18.
  fastWrite(x1, y2 + 1, shadow, repeatChar(' ', x2 - x1 - 1));
}

}  // namespace ledgra
