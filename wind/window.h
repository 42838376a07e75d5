#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wind/color_set.h"
#include "wind/entry_field.h"
#include "wind/frame_draw.h"
#include "wind/input.h"

namespace ledgra {

// The base window: a framed box at (x, y) listing text lines, its topics.
// It occupies columns x .. x + width + 3 and rows y .. y + rows + 1: frame,
// a blank column, the topics padded to the longest one, a blank column,
// frame. Drawing saves what lies beneath on the save stack; close restores
// it, so windows must close in the reverse order of drawing.
class Window : public Canvas {
 public:
  static constexpr size_t kMaxTopicLength = 255;
  static constexpr int kDefaultFrameStyle = 3;

  Window() : Window(1, 1, 0) {}
  Window(int x, int y, int rows);
  virtual ~Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Resets the window as the constructor makes it: empty, frame style 3,
  // the default colours of the current video mode.
  void init(int x, int y, int rows);

  int x() const { return x_; }
  int y() const { return y_; }
  int width() const { return width_; }
  int rows() const { return rows_; }
  int topicCount() const { return static_cast<int>(topics_.size()); }
  int frameStyle() const { return frameStyle_; }
  const ColorSet& colors() const { return colors_; }
  const std::string& title() const { return title_; }
  const IdleProc& idle() const { return idle_; }
  // The entry-field state: insert or overwrite mode lasts from field to
  // field of the window and starts in overwrite mode at each init.
  EditState& edit() { return edit_; }
  const EditState& edit() const { return edit_; }
  const std::vector<std::string>& topics() const { return topics_; }
  // Topic i, counted from 1; empty outside 1 .. topicCount.
  const std::string& topic(int i) const;

  void setRows(int n) { rows_ = n; }
  void setFrameStyle(int style) { frameStyle_ = style; }
  void setColors(int style, int frameFg, int frameBg, int textFg, int textBg, int highlightFg,
                 int highlightBg, int spareFg, int spareBg);
  void setColorSet(const ColorSet& colors) { colors_ = colors; }
  void setTitle(std::string_view title);
  void setIdle(IdleProc idle) { idle_ = std::move(idle); }
  void moveTo(int x, int y);

  // Appends a topic (cut to 255 characters) and widens the window to it;
  // draws nothing. Memory running out is fatal error 6.
  void addTopic(std::string_view text);

  // Drops every topic; title, position and colours stay.
  virtual void clearTopics();
  // Topics first, first + 1, ... (at most `rows`) on rows y + 1, ... from
  // column x + 2, padded to `width`, in the text colours; nothing when
  // first is outside 1 .. topicCount.
  virtual void drawTopics(int first);
  // Saves the area, draws the box in the frame colours, the title centred
  // on the top frame row, and the topics.
  virtual void draw();

  // clearTopics, then restores the newest saved area.
  void close();

  // A paged message: draws the window with "PgDn to continue" (or
  // "PgDn...", or nothing, as the width allows) on its last topic row, waits
  // for PgDn, Esc or the right button (chirping at anything else) and closes
  // the window. With `enterCloses` Enter closes it too. True when the key
  // was Esc.
  bool showAndWait(bool enterCloses = false);

  // Entry fields at (x + colOffset, y + rowOffset), `width` columns wide.
  // prepareField draws one in the highlight colours with the cursor at its
  // start and returns the text attribute it replaced.
  uint8_t prepareField(std::string_view text, int rowOffset, int colOffset, int width);
  // prepareField, then the line editor over `text`; the text attribute is
  // given back afterwards. Returns the editor's kEdit result; cancelled is
  // set when it is negative (Esc, the right button, PgUp, PgDn, Ctrl+End).
  // With `selected` the text stands as a whole (see EditState::editLine).
  int editField(bool& cancelled, std::string& text, int rowOffset, int colOffset, int width,
                bool selected = false);
  // A prompt dialog: draws the window (the caller has added the prompt
  // lines as topics), edits one field that starts empty until a key other
  // than Up or Down ends it, and closes the window. `text` is what was
  // typed, also when the entry was cancelled.
  void inputDialog(std::string& text, bool& cancelled, int rowOffset, int colOffset, int width);
  // The same dialog over a value the caller holds: the field starts with
  // `text` selected, so that a typed character replaces it and the editing
  // keys change it.
  void editDialog(std::string& text, bool& cancelled, int rowOffset, int colOffset, int width);

 protected:
  int x_ = 1;
  int y_ = 1;
  int frameStyle_ = kDefaultFrameStyle;
  int width_ = 0;
  int rows_ = 0;
  IdleProc idle_;
  EditState edit_;
  ColorSet colors_;
  std::string title_;
  std::vector<std::string> topics_;
};

}  // namespace ledgra
