#pragma once

#include <string>
#include <string_view>

#include "wind/input.h"

namespace ledgra {

// How editLine ended: accepted (Enter, Tab, the left button), cancelled
// (Esc, the right button), or one of the keys that move between fields.
// Negative results count as cancelled.
inline constexpr int kEditAccepted = 0;
inline constexpr int kEditCancelled = -1;
inline constexpr int kEditDown = 1;
inline constexpr int kEditUp = 2;
inline constexpr int kEditCtrlEnd = -2;
inline constexpr int kEditPgDn = -3;
inline constexpr int kEditPgUp = -4;

// The entry-field state every window carries: whether typed characters are
// inserted or overwrite, and what runs while the editor waits for a key.
struct EditState {
  static constexpr size_t kMaxText = 255;

  bool insertMode = false;
  IdleProc idle;

  // Overwrite mode, idle procedure noIdle.
  void initEdit();

  // Moves the cursor to column `col` of its row, writes the text and
  // width - length underscores at the cursor in the current text attribute,
  // and leaves the cursor at col + cursorPos.
  void drawField(int col, int cursorPos, int width, std::string_view text) const;

  // The one-line editor over a field of `width` columns that starts at the
  // cursor. Returns one of the kEdit results; `text` holds what was typed.
  // A character that does not fit beeps, so the text never grows past the
  // width. The cursor shape is left for the window's close to restore.
  // With `selected` the field holds a value to keep or replace: the cursor
  // starts after it, and a character typed before any other key replaces
  // the whole text.
  int editLine(int width, std::string& text, bool selected = false);
};

}  // namespace ledgra
