/*
 * Edits one line in place, using the browse window's single topic as the buffer. init fills it
 * with NULs and installs handleKey, which changes the line at the caret column and redraws it.
 * editText overlays the caller's text on the filler, runs the browse loop and copies editResult_
 * back unless the user cancelled.
 */
#include "wind/line_edit_window.h"

#include <algorithm>

#include "wind/cursor.h"

namespace ledgra {
namespace {

// The line without its trailing filler, the filler inside it as blanks.
std::string withoutFiller(std::string line) {
  // A line of nothing but NULs gives npos and becomes empty. Otherwise "a\0b\0\0" becomes "a b".
  const size_t end = line.find_last_not_of('\0');
  line.resize(end == std::string::npos ? 0 : end + 1);
  std::replace(line.begin(), line.end(), '\0', ' ');
  return line;
}

}  // namespace

void LineEditWindow::init(int x, int y, int width) {
  BrowseWindow::init(x, y, 1, width);
  addTopic(std::string(kLineLength, '\0'));
  width_ = width;
  insertMode_ = false;
  statusShown_ = false;
  editResult_.clear();
  setKeyHandler([this](KeyCode key) { return handleKey(key); });
}

void LineEditWindow::typeChar(char ch) {
  std::string& line = editedLine();
  const auto at = static_cast<size_t>(colNo_ - 1);
  // In a line of 254, column 253 (at = 252) still takes a character and column 254 does not.
  if (at + 1 >= line.size()) return;  // the last place of the line takes nothing
  if (insertMode_) {
    line.insert(at, 1, ch);
    // The first insertion grows the line from 254 to 255; later ones push its last character out.
    if (line.size() > kMaxTopicLength) line.resize(kMaxTopicLength);
  } else {
    line[at] = ch;
  }
  ++colNo_;
}

bool LineEditWindow::handleKey(KeyCode key) {
  std::string& line = editedLine();
  bool done = false;
  const auto at = static_cast<size_t>(colNo_ - 1);
  switch (key) {
    case kbBackspace:
      if (colNo_ >= 2) {
        // Erasing one character and appending a NUL keeps the length unchanged, as does Del below.
        line.erase(at - 1, 1);
        line.push_back('\0');
        --colNo_;
      }
      break;
    case kbDel:
      if (at < line.size()) {
        line.erase(at, 1);
        line.push_back('\0');
      }
      break;
    case kbIns:
      insertMode_ = !insertMode_;
      if (insertMode_) {
        insertCursor();
      } else {
        overwriteCursor();
      }
      break;
    case kbEnter:
    case kbLeftButton:
      editResult_ = withoutFiller(line);
      done = true;
      break;
    default: {
      const uint8_t ch = keyChar(key);
      // Special keys have character 0 and so fall outside this range.
      if (ch >= 32 && ch <= 128) typeChar(static_cast<char>(ch));
      break;
    }
  }
  placeCaret();
  drawTopics(1);
  return done;
}

bool LineEditWindow::editText(std::string& text) {
  const size_t kept = std::min(text.size(), static_cast<size_t>(kLineLength));
  // Replaces as many characters as it copies, so the line keeps its length and the rest stays
  // filler.
  editedLine().replace(0, kept, text, 0, kept);
  open();
  const KeyCode key = browse();
  const bool accepted = key != kbEsc && key != kbRightButton;
  if (accepted) text = editResult_;
  close();
  return accepted;
}

}  // namespace ledgra
