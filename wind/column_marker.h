#pragma once

#include <string>

#include "wind/pick_list.h"

namespace ledgra {

// A one-row window over a sample line (its one topic) with a column cursor,
// on which the user marks the first and the last column of a field. `rows`
// is the number of columns shown, `current` the cursor column (1..255). The
// view is anchored at the right: columns 1 .. rows while current <= rows,
// else current - rows + 1 .. current. The top frame row shows both marks
// and the cursor column; typing a column number and Enter moves the cursor
// there. A title, when set, names the line's file on the top frame.
class ColumnMarker : public PickList {
 public:
  static constexpr int kMaxColumn = 255;
  // What current tells after a run: the next sample line was asked for, or
  // the run was cancelled; 1 or more when the marks are finished.
  static constexpr int kNextLine = -1;
  static constexpr int kCancelled = 0;

  ColumnMarker() : ColumnMarker(1, 1, 1) {}
  ColumnMarker(int x, int y, int columnsShown) { init(x, y, columnsShown); }

  // PickList::init, with no marks.
  void init(int x, int y, int columnsShown);

  bool marking() const { return marking_; }
  int markStart() const { return markStart_; }
  int markEnd() const { return markEnd_; }

  // The box over columns x .. x + rows + 3 and rows y .. y + 2 in the text
  // colours with the title centred on its top row, and the shown part of
  // the line.
  void draw() override;
  // With takeEnd the cursor column becomes the end, and an end left of the
  // start clears both marks and starts marking again. Then "S start E end "
  // and "Col " with the cursor column (or the number being typed and "_")
  // on the top frame row in the highlight colours, and the cursor placed.
  void showStatus(bool takeEnd);
  // The line column under a press on the shown columns, else 0.
  int hitTest() override;
  // The shown cells slide one column left (forward; the last cell becomes
  // blank) or right; the caller writes the newly shown character.
  void scroll(bool forward) override;
  // The marking loop; returns current.
  int select() override;

  // draw, select, restore the screen; hands out the marks and drops the
  // line. Returns current (kNextLine, kCancelled or the cursor column).
  int runMarker(int& startOut, int& endOut);

 private:
  const std::string& line() const { return topic(1); }
  int lineLength() const { return static_cast<int>(line().size()); }
  int firstShownColumn() const { return current_ > rows_ ? current_ - rows_ + 1 : 1; }
  int lastCell() const { return x_ + 1 + rows_; }
  // `rows` columns of the line from column `first`, blank past its end.
  void showColumns(int first);
  // Writes column `col` of the line (a blank past its end) at a cell.
  void showColumnAt(int col, int screenCol);
  // After a cursor move: a set start takes the cursor column as its end.
  void followCursor();
  void moveRight();
  void moveLeft();
  // Digits build a column number (three at most); while one is being
  // typed, Enter jumps to it, Backspace takes a digit back and Esc drops
  // it, and any other key drops it and then does its usual work. True when
  // the key was taken here.
  bool takeColumnKey(KeyCode key);
  // Enter after a typed number: the cursor goes to that column (255 at
  // most, a 0 goes nowhere) and the number is dropped.
  void jumpToTyped();
  // The cursor at `column`, the view following it.
  void jumpTo(int column);
  // Enter and a left press; true when they finish the marks.
  bool markAtCursor();
  bool markAtPress();

  bool marking_ = true;
  std::string typed_;  // the column number being typed
  int markStart_ = 0;
  int markEnd_ = 0;
};

}  // namespace ledgra
