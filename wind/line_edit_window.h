#pragma once

#include <string>

#include "wind/browse_window.h"

namespace ledgra {

// A one-row browse window over one line that the user edits in place. The
// line is always kept 254 characters long (up to 255 after insertions): the
// text, then NUL characters as filler, which show as blanks. Every key the
// browse loop leaves to it redraws the line.
class LineEditWindow : public BrowseWindow {
 public:
  static constexpr int kLineLength = 254;

  LineEditWindow() : LineEditWindow(1, 1, 10) {}
  LineEditWindow(int x, int y, int width) { init(x, y, width); }

  // A text area `width` columns wide at (x + 2, y + 1) over an empty line,
  // overwrite mode, no status; handleKey becomes the key handler.
  void init(int x, int y, int width);

  bool insertMode() const { return insertMode_; }
  // The edited text after Enter or the left button.
  const std::string& editResult() const { return editResult_; }
  // The edited line with its filler; only between init and the end of
  // editText (closing the window drops it, so init comes before every edit).
  const std::string& line() const { return topics_.at(0); }

  // Backspace, Del, Ins, Enter and the left button, and the characters 32 to
  // 128; true for Enter and the left button.
  bool handleKey(KeyCode key);

  // Shows `text` (at most 254 characters of it) for editing. Enter or the
  // left button stores the edited text in `text` and gives true; Esc or the
  // right button leave it as it was and give false. The window is closed.
  bool editText(std::string& text);

 private:
  std::string& editedLine() { return topics_.at(0); }
  void typeChar(char ch);

  std::string editResult_;
  bool insertMode_ = false;
};

}  // namespace ledgra
