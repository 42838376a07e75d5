#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "wind/window.h"

namespace ledgra {

// The text lines a browse window shows, counted from 1. A source may read
// its lines as they are needed: hasLine never needs more than the lines up
// to the one asked for, count needs them all.
class BrowseLines {
 public:
  virtual ~BrowseLines() = default;
  virtual bool hasLine(int64_t n) = 0;
  virtual int64_t count() = 0;
  // The length of line n; 0 when there is none.
  virtual int64_t length(int64_t n) = 0;
  // Characters first .. first + size - 1 (from 1) of line n, fewer where the
  // line ends; empty when there is no such line.
  virtual std::string text(int64_t n, int64_t first, size_t size) = 0;
  // Character `col` of line n; a blank outside the line.
  virtual char charAt(int64_t n, int64_t col) = 0;
  // The length of the longest line met so far.
  virtual int64_t longestKnown() = 0;
};

// A framed window over text lines (its topics, or another source of lines)
// with a caret that moves line by line and column by column. The text area is columns x + 2 .. x + width
// + 1 on rows y + 1 .. y + rows; the bottom frame row carries a status with
// the caret's line and column. Single steps slide the cells already on the
// screen and draw only the newly exposed row or column.
class BrowseWindow : public Window {
 public:
  enum class Direction { down, up, left, right };
  // Called for every key the window does not handle itself; true ends browse.
  using KeyHandler = std::function<bool(KeyCode)>;

  // Right stops here, or at the end of the longest line when that is longer.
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
  int64_t lineNo() const { return lineNo_; }
  int64_t colNo() const { return colNo_; }
  int widthLimit() const { return widthLimit_; }
  const std::string& statusText() const { return statusText_; }
  bool statusShown() const { return statusShown_; }

  void setWidth(int width) { width_ = width; }
  void setStatusText(std::string_view text) { statusText_ = text.substr(0, kMaxTopicLength); }
  void setStatusShown(bool shown) { statusShown_ = shown; }
  void setKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }
  // Shows `lines` (which must outlive the window's use of them) in place of
  // the topics; nullptr goes back to the topics.
  void setLines(BrowseLines* lines);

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
  int64_t lineNo_ = 1;
  int64_t colNo_ = 1;
  int widthLimit_ = 0;
  std::string statusText_;
  bool statusShown_ = true;
  KeyHandler keyHandler_;

 private:
  int topRow() const { return y_ + 1; }
  int bottomRow() const { return y_ + rows_; }
  int leftColumn() const { return x_ + 2; }
  int rightColumn() const { return x_ + width_ + 1; }
  // The window's topics as its lines.
  class TopicLines final : public BrowseLines {
   public:
    explicit TopicLines(const Window& window) : window_(window) {}
    bool hasLine(int64_t n) override { return n >= 1 && n <= window_.topicCount(); }
    int64_t count() override { return window_.topicCount(); }
    int64_t length(int64_t n) override;
    std::string text(int64_t n, int64_t first, size_t size) override;
    char charAt(int64_t n, int64_t col) override;
    int64_t longestKnown() override;

   private:
    const Window& window_;
  };

  // The line on the top row.
  int64_t topLine() const;
  // The line column in the text area's left column. Single steps and full
  // redraws share it, so the caret always stands on character colNo.
  int64_t firstShownColumn() const;
  int64_t currentLength() { return lines_->length(lineNo_); }
  bool wordCharAt(int64_t col) { return isWordChar(lines_->charAt(lineNo_, col)); }
  static bool isWordChar(char ch);
  // Line n as the text area shows it: cut to the view, padded to the width.
  std::string shownPart(int64_t n);
  int64_t maxColumn();

  // The browse keys; false for a key they do not cover.
  bool handleBrowseKey(KeyCode key);
  void pageDown();
  void pageUp();
  void nextWord();
  void previousWord();

  int statusLength_ = 0;  // characters of the status last written
  TopicLines topicLines_{*this};
  BrowseLines* lines_ = &topicLines_;
};

}  // namespace ledgra
