#pragma once

#include <string_view>

#include "wind/window.h"

namespace ledgra {

// A window whose topics the user chooses from with the cursor keys, first
// characters and the mouse. The visible part is anchored at the bottom:
// topics 1 .. rows while `current` is on the first page, else the `rows`
// topics ending with `current` on the last row. With a mouse and more
// topics than rows, scroll arrows on the right frame column act as PgUp and
// PgDn.
class PickList : public Window {
 public:
  PickList() : PickList(1, 1, 0) {}
  PickList(int x, int y, int rows);

  // Window::init, then the first topic highlighted and no pending key.
  void init(int x, int y, int rows);

  // The highlighted topic, counted from 1; 0 after Esc or the right button.
  int current() const { return current_; }
  void setCurrent(int topic) { current_ = topic; }

  void draw() override;
  // The topic under a press in the topic area, else 0.
  virtual int hitTest();
  // PgUp or PgDn for a press on a shown scroll arrow, else kbNone.
  virtual KeyCode arrowHit();
  // Moves the topic rows by one: up (the caller then draws the new current
  // topic on the last row) or down (topic current - rows drawn on the first).
  virtual void scroll(bool up);
  // Topic i on its row (the last row for a current topic beyond the first
  // page), highlighted or not; nothing for a topic that does not exist.
  virtual void drawTopicAt(int i, bool highlighted);
  // PgUp and PgDn; true for them (also on an empty list), else false.
  virtual bool pageKeys(KeyCode key);
  // The interactive loop; returns `current`.
  virtual int select();

  // Text padded to `width` in the highlight or the text colours.
  void drawTopicText(bool highlighted, int col, int row, std::string_view text);
  // One topic down or up, scrolling as needed; no wrap-around.
  void moveDown();
  void moveUp();
  // Home, End, Enter, Esc, the mouse buttons and first characters; true when
  // the loop is done.
  bool commonKeys(KeyCode key);

  // draw, select, restore the screen; the topics stay for the next run.
  int run();
  // draw, select, close (the topics are dropped).
  int runAndClose();

 protected:
  // The topic whose text, trimmed of blanks and control characters, begins
  // with exactly `ch`; 0 when none does.
  int findFirstChar(char ch) const;
  bool arrowsShown() const { return arrowCol_ != 0; }

  int current_ = 1;
  int arrowCol_ = 0;
  int upArrowRow_ = 0;
  int downArrowRow_ = 0;
  KeyCode pendingKey_ = kbNone;

 private:
  void resetSelection();
  // Shows `rows` topics ending at `current` (from 1 on the first page).
  void drawPageOfCurrent();
};

}  // namespace ledgra
