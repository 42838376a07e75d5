#pragma once

#include <optional>
#include <vector>

#include "platform/console/console.h"

namespace ledgra {

// Shadow cells are blanks, black on black.
inline constexpr int kShadowColor = 0;

// Frame styles 5..9 are styles 0..4 with a shadow to the lower left.
bool shadowedStyle(int style);

// One saved screen rectangle (with a shadow's extra column and row) and the
// cursor as it was when the rectangle was saved.
struct SavedArea {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  CursorState cursor;
  std::vector<Cell> buffer;
};

// The program's one stack of saved areas: windows open and close like
// nested pop-ups, the newest area restored first. It owns every area.
class SaveStack {
 public:
  static constexpr int kMaxAreas = 10;

  SaveStack() { areas_.reserve(kMaxAreas); }
  int count() const { return static_cast<int>(areas_.size()); }
  bool full() const { return count() >= kMaxAreas; }
  const SavedArea& top() const { return areas_.back(); }
  void push(SavedArea area) { areas_.push_back(std::move(area)); }
  std::optional<SavedArea> pop();
  // Drops every area without restoring anything.
  void clear() { areas_.clear(); }

 private:
  std::vector<SavedArea> areas_;
};

SaveStack& saveStack();

// Saves the cells under the rectangle, extended one column left and one row
// down for a shadowed style when x1 > 1, and the cursor. An eleventh area
// is fatal error 4, memory running out fatal error 5.
void pushSavedArea(int x1, int y1, int x2, int y2, int style);

// Restores the newest area and the cursor saved with it, and drops it;
// nothing when the stack is empty.
void popSavedArea();

// pushSavedArea, then the box and, for styles 5..9 (framed as style - 5)
// with room on the left, its shadow: one column left of the box on rows
// y1 + 1 .. y2 + 1, and the row below it from x1 for x2 - x1 - 1 cells.
void openBox(int x1, int y1, int x2, int y2, int fg, int bg, int style);

}  // namespace ledgra
