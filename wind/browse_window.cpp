/*
 * Moves a caret over numbered lines and shows the part of the text around it. The view is not
 * stored: topLine derives it from lineNo_ and caretRow_, firstShownColumn from colNo_ and
 * caretCol_, so code that changes one half of a pair without the other shifts the view and must
 * redraw. browse places the cursor, writes the status and waits for a key, then offers it to
 * handleBrowseKey and, if unclaimed, to keyHandler_. Single steps slide the cells on the screen,
 * while word moves and real page changes end in drawTopics.
 */
#include "wind/browse_window.h"

#include <algorithm>

#include "wind/cell_move.h"
#include "wind/cursor.h"
#include "wind/mouse.h"
#include "wind/save_stack.h"
#include "wind/screen.h"

namespace ledgra {
namespace {

std::string rightAligned(int64_t number, size_t places) {
  // A number wider than the field is kept whole: 10001 in 4 places takes five.
  std::string text = std::to_string(number);
  if (text.size() < places) text.insert(0, places - text.size(), ' ');
  return text;
}

bool ignoreKey(KeyCode) { return false; }

}  // namespace

int64_t BrowseWindow::TopicLines::length(int64_t n) {
  return hasLine(n) ? static_cast<int64_t>(window_.topic(static_cast<int>(n)).size()) : 0;
}

std::string BrowseWindow::TopicLines::text(int64_t n, int64_t first, size_t size) {
  if (!hasLine(n) || first < 1) return {};
  const std::string& line = window_.topic(static_cast<int>(n));
  const auto from = static_cast<size_t>(first - 1);
  return from < line.size() ? line.substr(from, size) : std::string();
}

// The blank for places outside the line lets the word scans and drawEdgeColumn look past a line's
// end without testing its length.
char BrowseWindow::TopicLines::charAt(int64_t n, int64_t col) {
  if (!hasLine(n)) return ' ';
  const std::string& line = window_.topic(static_cast<int>(n));
  return col >= 1 && col <= static_cast<int64_t>(line.size()) ? line[static_cast<size_t>(col - 1)] : ' ';
}

// Topics are cut to 255 characters.
int64_t BrowseWindow::TopicLines::longestKnown() { return static_cast<int64_t>(Window::kMaxTopicLength); }

bool BrowseWindow::isWordChar(char ch) {
  // Underscores, punctuation and characters beyond ASCII separate words, whatever the locale.
  return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

BrowseWindow::BrowseWindow(int x, int y, int rows, int totalWidth) { init(x, y, rows, totalWidth); }

void BrowseWindow::init(int x, int y, int rows, int totalWidth) {
  Window::init(x, y, rows);
  widthLimit_ = width_ = totalWidth - 4;
  lineNo_ = 1;
  colNo_ = 1;
  statusText_.clear();
  caretCol_ = x + 2;
  caretRow_ = y + 1;
  statusShown_ = true;
  statusLength_ = 0;
  keyHandler_ = ignoreKey;
}

// Only the source changes here: the caret keeps its line and column, and nothing is redrawn.
void BrowseWindow::setLines(BrowseLines* lines) { lines_ = lines ? lines : &topicLines_; }

int64_t BrowseWindow::topLine() const { return std::max<int64_t>(1, lineNo_ - (caretRow_ - topRow())); }

int64_t BrowseWindow::firstShownColumn() const {
  return std::max<int64_t>(1, colNo_ - (caretCol_ - leftColumn()));
}

std::string BrowseWindow::shownPart(int64_t n) {
  const size_t width = static_cast<size_t>(std::max(width_, 0));
  std::string shown = lines_->text(n, firstShownColumn(), width);
  // The padding overwrites what a longer line left on the row.
  shown.resize(width, ' ');
  return shown;
}

// The Right key's limit: column 255, or the end of the longest line met so
// far when that is further.
int64_t BrowseWindow::maxColumn() { return std::max<int64_t>(kMaxColumn, lines_->longestKnown()); }

void BrowseWindow::drawTopics(int from) {
  if (from <= 0) return;
  const std::string blankRow(static_cast<size_t>(std::max(width_, 0)), ' ');
  const int64_t top = topLine();
  for (int i = 0; i < rows_; ++i) {
    const int64_t line = top + i;
    const std::string shown = lines_->hasLine(line) ? shownPart(line) : blankRow;
    writeText(leftColumn(), topRow() + i, colors_.textFg, colors_.textBg, shown);
  }
}

void BrowseWindow::drawCurrentLine() {
  writeText(leftColumn(), caretRow_, colors_.textFg, colors_.textBg, shownPart(lineNo_));
}

void BrowseWindow::drawEdgeColumn(bool leftEdge) {
  const int col = leftEdge ? leftColumn() : rightColumn();
  const int64_t top = topLine();
  for (int i = 0; i < rows_; ++i) {
    // Reads column colNo_, so the caret must already stand on the edge being drawn.
    const char ch = lines_->charAt(top + i, colNo_);
    writeText(col, topRow() + i, colors_.textFg, colors_.textBg, std::string(1, ch));
  }
}

void BrowseWindow::moveCaret(Direction direction) {
  HiddenPointer hidden;
  switch (direction) {
    case Direction::down:
      if (!lines_->hasLine(lineNo_ + 1)) return;
      ++lineNo_;
      if (++caretRow_ > bottomRow()) {
        // Copied from the top down, so each row is read before it is overwritten; sliding the
        // other way has to start at the bottom.
        for (int row = topRow(); row < bottomRow(); ++row) copyRowCells(leftColumn(), row + 1, row, width_);
        // drawCurrentLine writes on the caret's row, so the caret has to be back inside the text
        // area first.
        --caretRow_;
        drawCurrentLine();
      }
      return;
    case Direction::up:
      if (lineNo_ <= 1) return;
      --lineNo_;
      if (--caretRow_ < topRow()) {
        for (int row = bottomRow(); row > topRow(); --row) copyRowCells(leftColumn(), row - 1, row, width_);
        ++caretRow_;
        drawCurrentLine();
      }
      return;
    case Direction::left:
      if (colNo_ <= 1) return;
      --colNo_;
      if (--caretCol_ < leftColumn()) {
        // One column fewer than the width is moved; drawEdgeColumn fills the column left over.
        for (int row = topRow(); row <= bottomRow(); ++row) moveRowCells(leftColumn(), leftColumn() + 1, row, width_ - 1);
        ++caretCol_;
        drawEdgeColumn(true);
      }
      return;
    case Direction::right:
      if (colNo_ >= maxColumn()) return;
      ++colNo_;
      if (++caretCol_ > rightColumn()) {
        for (int row = topRow(); row <= bottomRow(); ++row) moveRowCells(leftColumn() + 1, leftColumn(), row, width_ - 1);
        --caretCol_;
        drawEdgeColumn(false);
      }
      return;
  }
}

void BrowseWindow::open() {
  draw();
  statusLength_ = 0;
  drawStatusLine();
}

void BrowseWindow::drawStatusLine() {
  if (!statusShown_) return;
  std::string status = " Ln " + rightAligned(lineNo_, 4) + " Col " + rightAligned(colNo_, 3) + "  " + statusText_;
  // The status stays between the corners of the bottom frame row; where a
  // longer status stood before, the frame comes back.
  const size_t room = static_cast<size_t>(std::max(width_ - 1, 0));
  if (status.size() > room) status.resize(room);
  const int length = static_cast<int>(status.size());
  // A shadowed style takes its horizontal line character from the style numbered five below it.
  const int style = shadowedStyle(frameStyle_) ? frameStyle_ - 5 : frameStyle_;
  if (length < statusLength_) status.append(static_cast<size_t>(statusLength_ - length), static_cast<char>(frameChars(style).horizontal));
  writeText(x_ + 4, y_ + rows_ + 1, colors_.frameFg, colors_.frameBg, status);
  // The length without the frame filler, so the next call covers only what this status really
  // occupied.
  statusLength_ = length;
}

// With x = 1 and width 76, column 40 lands on screen column 41 and column 100 on 77, the latter
// showing the line from column 25. The view may jump, so callers redraw afterwards.
void BrowseWindow::placeCaret() { caretCol_ = x_ + 1 + static_cast<int>(std::min<int64_t>(colNo_, width_)); }

void BrowseWindow::pageDown() {
  if (!lines_->hasLine(lineNo_ + 1)) return;
  const bool onBottomRow = caretRow_ == bottomRow();
  // Below the top of a page the first press only drops the caret to the bottom row, which leaves
  // the view as it was; from the bottom row it turns the page.
  if (onBottomRow) {
    lineNo_ += rows_;
  } else {
    lineNo_ += bottomRow() - caretRow_;
    caretRow_ = bottomRow();
  }
  if (!lines_->hasLine(lineNo_)) {
    const int64_t last = lines_->count();
    caretRow_ -= static_cast<int>(lineNo_ - last);
    lineNo_ = last;
  }
  if (onBottomRow) drawTopics(1);
}

void BrowseWindow::pageUp() {
  if (lineNo_ <= 1) return;
  if (caretRow_ != topRow()) {
    // topLine depends on caretRow_, so it must be read before the row changes.
    lineNo_ = topLine();
    caretRow_ = topRow();
    return;
  }
  lineNo_ = std::max<int64_t>(1, lineNo_ - rows_);
  drawTopics(1);
}

// To the first character of the next word, on the next line when the
// current one has no more words.
void BrowseWindow::nextWord() {
  if (!lines_->hasLine(1)) return;
  while (colNo_ < currentLength() && wordCharAt(colNo_)) ++colNo_;
  if (colNo_ >= currentLength() && lines_->hasLine(lineNo_ + 1)) {
    // caretCol_ is out of step with colNo_ from here until placeCaret; the full redraw at the end
    // covers whatever moveCaret drew meanwhile.
    colNo_ = 1;
    moveCaret(Direction::down);
  }
  while (colNo_ <= currentLength() && !wordCharAt(colNo_)) ++colNo_;
  // A line that ends in separators at the last column leaves nothing beyond.
  colNo_ = std::min(colNo_, maxColumn());
  placeCaret();
  drawTopics(1);
}

// To the first character of the previous word, on the line above from a
// line's first column. No column goes below 1, also on empty lines.
void BrowseWindow::previousWord() {
  // From the end of "first, second;  third" (column 21) the scans go back over "third" to 16, over
  // the separators to 13 and over "second" to 7, and the last step moves on to 8.
  if (!lines_->hasLine(1)) return;
  if (colNo_ == 1 && lineNo_ > 1) {
    moveCaret(Direction::up);
    colNo_ = std::max<int64_t>(1, currentLength());
  } else if (colNo_ > currentLength()) {
    // A caret beyond the line's end is first brought back to its last character, so the last word
    // there is not skipped.
    colNo_ = std::max<int64_t>(1, currentLength());
  } else {
    while (colNo_ > 1 && wordCharAt(colNo_)) --colNo_;
  }
  while (colNo_ > 1 && !wordCharAt(colNo_)) --colNo_;
  while (colNo_ > 1 && wordCharAt(colNo_)) --colNo_;
  // Stopped on the separator before a word (column 1 included): the word
  // starts one further on.
  if (!wordCharAt(colNo_) && wordCharAt(colNo_ + 1)) ++colNo_;
  placeCaret();
  drawTopics(1);
}

bool BrowseWindow::handleBrowseKey(KeyCode key) {
  switch (key) {
    case kbHome:
      colNo_ = 1;
      caretCol_ = leftColumn();
      drawTopics(1);
      return true;
    case kbEnd:
      if (lines_->hasLine(1)) {
        colNo_ = std::max<int64_t>(1, currentLength());
        placeCaret();
        drawTopics(1);
      }
      return true;
    case kbDown: moveCaret(Direction::down); return true;
    case kbUp: moveCaret(Direction::up); return true;
    case kbLeft: moveCaret(Direction::left); return true;
    case kbRight: moveCaret(Direction::right); return true;
    case kbPgDn: pageDown(); return true;
    case kbPgUp: pageUp(); return true;
    case kbCtrlPgDn:
      if (lines_->hasLine(1)) {
        lineNo_ = lines_->count();
        drawTopics(1);
      }
      return true;
    case kbCtrlPgUp:
      lineNo_ = 1;
      caretRow_ = topRow();
      drawTopics(1);
      return true;
    case kbCtrlRight: nextWord(); return true;
    case kbCtrlLeft: previousWord(); return true;
    default: return false;
  }
}

KeyCode BrowseWindow::browse() {
  for (;;) {
    gotoXY(caretCol_, caretRow_);
    drawStatusLine();
    const KeyCode key = getKey(idle_);
    if (key == kbEsc || key == kbRightButton) return key;
    // setKeyHandler can store an empty function, and calling one would throw.
    if (!handleBrowseKey(key) && keyHandler_ && keyHandler_(key)) return key;
  }
}

}  // namespace ledgra
