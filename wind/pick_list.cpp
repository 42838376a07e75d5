/*
 * Lets the user choose a topic from a window by keys, first characters or mouse. select() reads a
 * key and offers it to the cursor moves, then to pageKeys and last to commonKeys, which alone can
 * end the loop. All of them share current_, from which the visible part is derived: beyond the
 * first page the current topic stands on the last row. Each move therefore takes the highlight
 * off, changes current_ and the rows, and highlights again.
 */
#include "wind/pick_list.h"

#include <algorithm>
#include <cctype>

#include "wind/mouse.h"
#include "wind/save_stack.h"
#include "wind/screen.h"
#include "wind/video.h"

namespace ledgra {
namespace {

inline constexpr char kUpArrow = 0x1E;
inline constexpr char kDownArrow = 0x1F;

bool startsSearch(uint8_t ch) { return std::isupper(ch) || std::isdigit(ch) || ch == '.' || ch == '-'; }

// The casts to unsigned keep bytes above 127, which would be negative in a signed char and be cut
// off as control characters.
std::string_view trimControls(std::string_view text) {
  while (!text.empty() && static_cast<uint8_t>(text.front()) <= 32) text.remove_prefix(1);
  while (!text.empty() && static_cast<uint8_t>(text.back()) <= 32) text.remove_suffix(1);
  return text;
}

// Copies `length` cells of row `from` onto row `to`, from column `col`.
void copyRowCells(int col, int from, int to, int length) {
  for (int c = col; c < col + length; ++c) {
    const Cell* source = screenCell(c, from);
    Cell* target = screenCell(c, to);
    if (source && target) *target = *source;
  }
}

}  // namespace

PickList::PickList(int x, int y, int rows) : Window(x, y, rows) { resetSelection(); }

void PickList::init(int x, int y, int rows) {
  Window::init(x, y, rows);
  resetSelection();
}

void PickList::resetSelection() {
  current_ = 1;
  pendingKey_ = kbNone;
}

void PickList::draw() {
  // A list left with Esc (current 0) or refilled with fewer topics opens on
  // its first topic, so that Enter never returns a topic that is not there.
  if (topicCount() > 0 && (current_ < 1 || current_ > topicCount())) current_ = 1;
  Window::draw();
  // Window::draw has drawn the list from its top, so a current topic further down needs its own
  // page: topic 12 with 10 rows shows topics 3 to 12.
  if (current_ > 1 && current_ > rows_) drawTopics(current_ - rows_ + 1);
  drawTopicAt(current_, true);
  // Zero means no arrows are shown; arrowHit then reports no hit, even if an earlier draw had put
  // arrows up.
  arrowCol_ = 0;
  if (mouseInUse() && topicCount() > rows_) {
    arrowCol_ = x_ + width_ + 3;
    upArrowRow_ = y_ + 1;
    downArrowRow_ = y_ + rows_;
    writeText(arrowCol_, upArrowRow_, colors_.frameFg, colors_.frameBg, std::string(1, kUpArrow));
    writeText(arrowCol_, downArrowRow_, colors_.frameFg, colors_.frameBg, std::string(1, kDownArrow));
  }
}

int PickList::hitTest() {
  if (!mouseInRect(x_ + 2, y_ + 1, x_ + width_ + 1, y_ + rows_)) return 0;
  // The number of topics scrolled off the top. With topic 12 current and 10 rows it is 2, so a
  // press on the first row means topic 3.
  const int offset = current_ > rows_ ? current_ - rows_ : 0;
  const int hit = mouseEventRow() - y_ + offset;
  // A list given more rows than topics has empty rows that hold no topic.
  return hit <= topicCount() ? hit : 0;
}

KeyCode PickList::arrowHit() {
  if (!arrowsShown()) return kbNone;
  if (mouseInRect(arrowCol_, upArrowRow_, arrowCol_, upArrowRow_)) return kbPgUp;
  if (mouseInRect(arrowCol_, downArrowRow_, arrowCol_, downArrowRow_)) return kbPgDn;
  return kbNone;
}

void PickList::scroll(bool up) {
  HiddenPointer hidden;
  if (up) {
    // Copies from the top down, so each row is read before it is overwritten; scrolling down has
    // to go from the bottom up for the same reason.
    for (int row = y_ + 1; row < y_ + rows_; ++row) copyRowCells(x_ + 2, row + 1, row, width_);
    return;
  }
  for (int row = y_ + rows_; row > y_ + 1; --row) copyRowCells(x_ + 2, row - 1, row, width_);
  // Needs current_ as it was before the move: going up from topic 11 with 10 rows brings topic 1
  // into the first row.
  drawTopicText(false, x_ + 2, y_ + 1, topic(current_ - rows_));
}

void PickList::drawTopicText(bool highlighted, int col, int row, std::string_view text) {
  std::string line(text);
  if (static_cast<int>(line.size()) < width_) line.resize(static_cast<size_t>(width_), ' ');
  const int fg = highlighted ? colors_.highlightFg : colors_.textFg;
  const int bg = highlighted ? colors_.highlightBg : colors_.textBg;
  writeText(col, row, fg, bg, line);
}

void PickList::drawTopicAt(int i, bool highlighted) {
  // Also lets callers pass a current_ of 0, or the 1 of an empty list, without drawing anything.
  if (i < 1 || i > topicCount()) return;
  const int row = i <= rows_ ? y_ + i : y_ + rows_;
  drawTopicText(highlighted, x_ + 2, row, topic(i));
}

void PickList::drawPageOfCurrent() { drawTopics(current_ > rows_ ? current_ - rows_ + 1 : 1); }

bool PickList::pageKeys(KeyCode key) {
  if (key == kbPgDn) {
    if (topicCount() > 0) {
      drawTopicAt(current_, false);
      if (current_ < rows_) {
        current_ = rows_;
      } else {
        // Stops at the last topic: from 10 of 12 with 10 rows it goes to 12, and topics 3 to 12
        // are shown.
        current_ = std::min(current_ + rows_, topicCount());
        drawTopics(current_ - rows_ + 1);
      }
      drawTopicAt(current_, true);
    }
    return true;
  }
  if (key == kbPgUp) {
    if (topicCount() > 0) {
      drawTopicAt(current_, false);
      current_ -= rows_;
      // A target on the first page becomes topic 1: with 10 rows, 12 goes to 2 and so to 1, while
      // 25 goes to 15 and shows topics 6 to 15.
      if (current_ > rows_) {
        drawTopics(current_ - rows_ + 1);
      } else {
        current_ = 1;
        drawTopics(1);
      }
      drawTopicAt(current_, true);
    }
    return true;
  }
  return false;
}

void PickList::moveDown() {
  if (topicCount() == 0) return;
  if (current_ < topicCount()) {
    // The highlight must go before scrolling, which copies cells with their colours and would
    // carry it along.
    drawTopicAt(current_, false);
    ++current_;
    if (current_ > rows_) scroll(true);
  }
  drawTopicAt(current_, true);
}

void PickList::moveUp() {
  if (current_ <= 1) return;
  drawTopicAt(current_, false);
  // Scrolls before current_ changes, since scroll works out the topic for the first row from the
  // old value.
  if (current_ - rows_ > 0) scroll(false);
  --current_;
  drawTopicAt(current_, true);
}

// Returns the first match from the top, so typing the same character again does not move on to the
// next one.
int PickList::findFirstChar(char ch) const {
  for (int i = 1; i <= topicCount(); ++i) {
    const std::string_view text = trimControls(topic(i));
    if (!text.empty() && text.front() == ch) return i;
  }
  return 0;
}

bool PickList::commonKeys(KeyCode key) {
  switch (key) {
    case kbHome:
      if (topicCount() > 0) {
        drawTopicAt(current_, false);
        current_ = 1;
        drawTopics(1);
        drawTopicAt(current_, true);
      }
      return false;
    case kbEnd:
      if (topicCount() > 0) {
        drawTopicAt(current_, false);
        current_ = topicCount();
        drawTopics(current_ - rows_ + 1);
        drawTopicAt(current_, true);
      }
      return false;
    case kbEnter:
      return true;
    case kbEsc:
    case kbRightButton:
      // Must come before current_ becomes 0, while the highlighted row can still be found.
      drawTopicAt(current_, false);
      current_ = 0;
      return true;
    case kbLeftButton: {
      // A press on an arrow becomes a pending PgUp or PgDn, which select takes before it reads
      // another key.
      pendingKey_ = arrowHit();
      if (pendingKey_ != kbNone) return false;
      const int hit = hitTest();
      if (hit == 0) return false;
      drawTopicAt(current_, false);
      current_ = hit;
      drawTopicAt(current_, true);
      return true;
    }
    default:
      break;
  }
  // Letters are searched in upper case only, so a topic that begins with a small letter is never
  // found. Keys that give no search character are ignored without a beep.
  const auto ch = static_cast<uint8_t>(std::toupper(keyChar(key)));
  if (!startsSearch(ch)) return false;
  const int found = findFirstChar(static_cast<char>(ch));
  if (found == 0) {
    beep();
    return false;
  }
  drawTopicAt(current_, false);
  current_ = found;
  drawPageOfCurrent();
  drawTopicAt(current_, true);
  return false;
}

int PickList::select() {
  bool done = false;
  while (!done) {
    KeyCode key = pendingKey_;
    pendingKey_ = kbNone;
    if (key == kbNone) key = getKey(idle_);
    if (key == kbDown) {
      moveDown();
    } else if (key == kbUp) {
      moveUp();
    } else if (!pageKeys(key)) {
      done = commonKeys(key);
    }
  }
  return current_;
}

int PickList::run() {
  if (topicCount() > 0) draw();
  select();
  // Matches the draw above: an empty list was not drawn and has no saved area to give back.
  if (topicCount() > 0) popSavedArea();
  return current_;
}

int PickList::runAndClose() {
  draw();
  select();
  close();
  return current_;
}

}  // namespace ledgra
