/*
 * Moves a cursor over one sample line and turns Enter or clicks into a start and an end column.
 * runMarker draws the box, stays in select until the marks are finished, the next line is asked
 * for or the run is cancelled, then restores the screen and drops the line. The marks stay in the
 * object between runs, so a start set on one line can be finished on the next, until init clears
 * them. When a one-column move slides the view, just the new cell is written, so the screen must
 * already match firstShownColumn.
 */
#include "wind/column_marker.h"

#include <algorithm>

#include "wind/cell_move.h"
#include "wind/cursor.h"
#include "wind/mouse.h"
#include "wind/save_stack.h"
#include "wind/screen.h"

namespace ledgra {
namespace {

std::string rightAligned(int number, size_t places) {
  std::string text = std::to_string(number);
  if (text.size() < places) text.insert(0, places - text.size(), ' ');
  return text;
}

}  // namespace

void ColumnMarker::init(int x, int y, int columnsShown) {
  PickList::init(x, y, columnsShown);
  markStart_ = 0;
  markEnd_ = 0;
  marking_ = true;
}

void ColumnMarker::showColumnAt(int col, int screenCol) {
  const char ch = col >= 1 && col <= lineLength() ? line()[static_cast<size_t>(col - 1)] : ' ';
  writeText(screenCol, y_ + 1, colors_.textFg, colors_.textBg, std::string(1, ch));
}

void ColumnMarker::showColumns(int first) {
  const size_t from = static_cast<size_t>(first - 1);
  // substr throws when it starts past the end, as it would for column 183 of a 100-character line,
  // so such a view is left empty and padded below.
  std::string shown = from < line().size() ? line().substr(from, static_cast<size_t>(rows_)) : std::string();
  shown.resize(static_cast<size_t>(std::max(rows_, 0)), ' ');
  writeText(x_ + 2, y_ + 1, colors_.textFg, colors_.textBg, shown);
}

void ColumnMarker::draw() {
  // A run always starts on a column of the line's range.
  if (current_ < 1 || current_ > kMaxColumn) current_ = 1;
  openBox(x_, y_, x_ + 3 + rows_, y_ + 2, colors_.textFg, colors_.textBg, frameStyle_);
  if (!title_.empty()) writeCentered(x_, x_ + 3 + rows_, y_, colors_.textFg, colors_.textBg, " " + title_ + " ");
  showColumns(firstShownColumn());
}

void ColumnMarker::showStatus(bool takeEnd) {
  if (takeEnd) {
    markEnd_ = current_;
    if (markEnd_ < markStart_) {
      markStart_ = markEnd_ = 0;
      marking_ = true;
    }
  }
  std::string column = typed_.empty() ? rightAligned(current_, 3) + " " : typed_ + "_";
  column.resize(4, ' ');
  writeText(x_ + 1, y_, colors_.highlightFg, colors_.highlightBg,
            "S " + rightAligned(markStart_, 3) + " E " + rightAligned(markEnd_, 3) + " Col " + column);
  // Up to column rows_ the cursor cell follows the column; past it the cursor stays on the last
  // cell while the line slides underneath.
  gotoXY(x_ + 1 + std::min(current_, rows_), y_ + 1);
}

int ColumnMarker::hitTest() {
  if (!mouseInRect(x_ + 2, y_ + 1, lastCell(), y_ + 1)) return 0;
  // A slid view starts current_ - rows_ columns further on: with 73 shown and the cursor on 80, a
  // press on the first cell is 1 + 7 = column 8.
  return mouseEventCol() - (x_ + 2) + 1 + (current_ > rows_ ? current_ - rows_ : 0);
}

void ColumnMarker::scroll(bool forward) {
  HiddenPointer hidden;
  if (forward) {
    moveRowCells(x_ + 3, x_ + 2, y_ + 1, rows_ - 1);
    writeText(lastCell(), y_ + 1, colors_.textFg, colors_.textBg, " ");
  } else {
    moveRowCells(x_ + 2, x_ + 3, y_ + 1, rows_ - 1);
  }
}

// While a start is set the status follows the cursor as the end to be;
// only Enter or a press left of the start clears the marks.
void ColumnMarker::followCursor() {
  if (!marking_) markEnd_ = current_;
  showStatus(false);
}

void ColumnMarker::moveRight() {
  if (current_ < kMaxColumn) {
    ++current_;
    if (current_ > rows_) {
      scroll(true);
      showColumnAt(current_, lastCell());
    }
  }
  followCursor();
}

void ColumnMarker::moveLeft() {
  if (current_ > 1) {
    // Tested before the step, so current_ - rows_ is the column that comes into view: from 100
    // with 73 shown, the view 28 to 100 takes in column 27 on the left.
    if (current_ - rows_ > 0) {
      scroll(false);
      showColumnAt(current_ - rows_, x_ + 2);
    }
    --current_;
  }
  followCursor();
}

bool ColumnMarker::takeColumnKey(KeyCode key) {
  const int ch = keyChar(key);
  if (ch >= '0' && ch <= '9') {
    // A fourth digit is dropped but still taken here; three digits at most also keep std::stoi in
    // range.
    if (typed_.size() < 3) typed_ += static_cast<char>(ch);
  } else if (typed_.empty()) {
    return false;
  } else if (key == kbEnter) {
    jumpToTyped();
    return true;
  } else if (key == kbBackspace) {
    typed_.pop_back();
  } else if (key == kbEsc) {
    typed_.clear();
  } else {
    typed_.clear();
    return false;
  }
  showStatus(false);
  return true;
}

void ColumnMarker::jumpTo(int column) {
  current_ = std::clamp(column, 1, kMaxColumn);
  showColumns(firstShownColumn());
  followCursor();
}

void ColumnMarker::jumpToTyped() {
  const int column = std::stoi(typed_);
  typed_.clear();
  if (column == 0) {
    showStatus(false);
    return;
  }
  jumpTo(column);
}

bool ColumnMarker::markAtCursor() {
  if (marking_) {
    marking_ = false;
    markStart_ = markEnd_ = current_;
    showStatus(false);
    return false;
  }
  showStatus(true);
  // showStatus turned marking_ back on if the end was left of the start, so this is true just when
  // both marks stand.
  return !marking_;
}

bool ColumnMarker::markAtPress() {
  const int col = hitTest();
  if (col == 0) return false;
  if (marking_) {
    marking_ = false;
    markStart_ = markEnd_ = col;
    showStatus(false);
    return false;
  }
  markEnd_ = col;
  if (col >= markStart_) return true;
  markStart_ = markEnd_ = 0;
  marking_ = true;
  showStatus(false);
  return false;
}

int ColumnMarker::select() {
  // A start carried over from the previous sample line is finished on this
  // one; without a start the next mark sets it.
  marking_ = markStart_ == 0;
  typed_.clear();
  showStatus(false);
  for (;;) {
    const KeyCode key = getKey(idle_);
    // Goes first because Enter and Esc belong to a half-typed number before they mark or cancel.
    if (takeColumnKey(key)) continue;
    switch (key) {
      case kbRight: moveRight(); break;
      case kbLeft: moveLeft(); break;
      case kbHome:
        current_ = 1;
        showColumns(1);
        followCursor();
        break;
      case kbEnd:
        // An empty line keeps the cursor on column 1; a line longer than
        // the columns a record can name stops it on the last of them.
        current_ = std::clamp(lineLength(), 1, kMaxColumn);
        showColumns(firstShownColumn());
        followCursor();
        break;
      case kbDown:
      case kbPgDn:
        current_ = kNextLine;
        return current_;
      case kbEnter:
        if (markAtCursor()) return current_;
        break;
      case kbLeftButton:
        if (markAtPress()) return current_;
        break;
      case kbEsc:
      case kbRightButton:
        current_ = kCancelled;
        return current_;
      default:
        break;
    }
  }
}

int ColumnMarker::runMarker(int& startOut, int& endOut) {
  draw();
  current_ = select();
  popSavedArea();
  startOut = markStart_;
  endOut = markEnd_;
  // The next run's line has to become topic 1 again, the one line() reads.
  clearTopics();
  return current_;
}

}  // namespace ledgra
