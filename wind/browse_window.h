#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "wind/window.h"

namespace ledgra {

// A framed window over text lines (its topics) with a caret that moves line
// by line and column by column. The text area is columns x + 2 .. x + width
// + 1 on rows y + 1 .. y + rows; the bottom frame row carries a status with
// the caret's line and column. Single steps slide the cells already on the
// screen and draw only the newly exposed row or column.
class BrowseWindow : public Window {
 public:
  enum class Direction { down, up, left, right };
  // Called for every key the window does not handle itself; true ends browse.
  using KeyHandler = std::function<bool(KeyCode)>;

  static constexpr int kMaxColumn = 255;

  BrowseWindow() : BrowseWindow(1, 1, 0, 4) {}
  BrowseWindow(int x, int y, int rows, int totalWidth);

  // Window::init, a text area totalWidth - 4 columns wide, the caret on line
  // 1, column 1 in the top left cell, an empty status shown, and the key
  // handler that ignores every key. Lines added later that are longer than
  // the text area widen the window; setWidth(widthLimit()) undoes that.
  void init(int x, int y, int rows, int totalWidth);

  int caretRow() const { return caretRow_; }
  int caretCol() const { return caretCol_; }
  int lineNo() const { return lineNo_; }
  int colNo() const { return colNo_; }
  int widthLimit() const { return widthLimit_; }
  const std::string& statusText() const { return statusText_; }
  bool statusShown() const { return statusShown_; }

  void setWidth(int width) { width_ = width; }
  void setStatusText(std::string_view text) { statusText_ = text.substr(0, kMaxTopicLength); }
  void setStatusShown(bool shown) { statusShown_ = shown; }
  void setKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }

  // The whole text area redrawn (when from > 0) from the line at its top,
  // in the text colours; rows without a line are blank.
  void drawTopics(int from) override;
  // Line lineNo on the caret's row, cut to the current view.
  void drawCurrentLine();
  // Column colNo of every shown line (a blank past a line's end) in the text
  // area's left or right column.
  void drawEdgeColumn(bool leftEdge);
  // One step, sliding the view by a row or a column when the caret would
  // leave it.
  void moveCaret(Direction direction);

  // draw (saving the area beneath), then the status.
  void open();
  // " Ln " + lineNo in 4 places + " Col " + colNo in 3 places + "  " +
  // statusText at column x + 4 of the bottom frame row, in the frame colours.
  void drawStatusLine();
  // The caret's column for colNo with the view that a full redraw gives.
  void placeCaret();

  // The interactive loop; returns the key that ended it (Esc, the right
  // button, or a key the key handler accepted).
  KeyCode browse();

 protected:
  int caretRow_ = 0;
  int caretCol_ = 0;
  int lineNo_ = 1;
  int colNo_ = 1;
  int widthLimit_ = 0;
  std::string statusText_;
  bool statusShown_ = true;
  KeyHandler keyHandler_;

 private:
  int topRow() const { return y_ + 1; }
  int bottomRow() const { return y_ + rows_; }
  int leftColumn() const { return x_ + 2; }
  int rightColumn() const { return x_ + width_ + 1; }
  // The line on the top row.
  int topLine() const;
  // The line column in the text area's left column. Single steps and full
  // redraws share it, so the caret always stands on character colNo.
  int firstShownColumn() const;
  const std::string& currentLine() const { return topic(lineNo_); }
  int currentLength() const { return static_cast<int>(currentLine().size()); }
  std::string shownPart(const std::string& line) const;

  // The browse keys; false for a key they do not cover.
  bool handleBrowseKey(KeyCode key);
  void pageDown();
  void pageUp();
  void nextWord();
  void previousWord();

  int statusLength_ = 0;  // characters of the status last written
};

}  // namespace ledgra
