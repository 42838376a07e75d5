/*
 * Edits one line of text in place at the cursor. Each pass of editLine draws the field, waits for
 * a key and either returns a result or changes text and pos, where pos runs from 0 to the text's
 * length. Removed characters vanish because the repaint fills what is left of the width with
 * underscores. insertMode stays in the EditState, so a choice made in one field holds for the next
 * one edited with it.
 */
#include "wind/entry_field.h"

#include <algorithm>
#include <optional>

#include "wind/cursor.h"
#include "wind/screen.h"
#include "wind/text_output.h"

namespace ledgra {
namespace {

// The result of a key that ends the editor; none for the editing keys.
std::optional<int> endingResult(KeyCode key) {
  switch (key) {
    case kbEnter:
    case kbTab:
    case kbLeftButton: return kEditAccepted;
    case kbEsc:
    case kbRightButton: return kEditCancelled;
    case kbDown: return kEditDown;
    case kbUp: return kEditUp;
    case kbPgDn: return kEditPgDn;
    case kbPgUp: return kEditPgUp;
    case kbCtrlEnd: return kEditCtrlEnd;
    default: return std::nullopt;
  }
}

bool typable(KeyCode key) { return keyChar(key) >= 32 && keyChar(key) <= 126; }

void showEditCursor(bool insertMode) {
  if (insertMode) {
    insertCursor();
  } else {
    overwriteCursor();
  }
}

}  // namespace

void EditState::initEdit() {
  insertMode = false;
  initIdle(idle);
}

void EditState::drawField(int col, int cursorPos, int width, std::string_view text) const {
  const int row = getCursor().row;
  gotoXY(col, row);
  writeAtCursor(text);
  writeAtCursor(repeatChar('_', width - static_cast<int>(text.size())));
  gotoXY(col + cursorPos, row);
}

int EditState::editLine(int width, std::string& text, bool selected) {
  size_t pos = selected ? text.size() : 0;
  const int col = getCursor().col;
  // Strings hold at most 255 characters, so no field takes more.
  const size_t limit = width > 0 ? std::min(static_cast<size_t>(width), kMaxText) : 0;
  showEditCursor(insertMode);
  for (;;) {
    drawField(col, static_cast<int>(pos), width, text);
    const KeyCode key = getKey(idle);
    // Edits go straight into text, so it is changed after a cancel too; a caller that needs the
    // old value keeps its own copy.
    if (const auto result = endingResult(key)) return *result;
    if (selected && typable(key)) {
      text.clear();
      pos = 0;
    }
    // The first key of any kind ends this, so after Left a typed character no longer replaces the
    // whole value.
    selected = false;
    switch (key) {
      case kbLeft:
        if (pos > 0) --pos;
        break;
      case kbRight:
        if (pos < text.size()) ++pos;
        break;
      case kbHome: pos = 0; break;
      case kbEnd: pos = text.size(); break;
      case kbDel:
        if (pos < text.size()) text.erase(pos, 1);
        break;
      case kbBackspace:
        if (pos > 0) text.erase(--pos, 1);
        break;
      case kbIns:
        insertMode = !insertMode;
        showEditCursor(insertMode);
        break;
      case kbCtrlF: text.resize(pos); break;
      case kbCtrlD:
        text.clear();
        pos = 0;
        break;
      default:
        if (!typable(key)) break;
        // With a width of 3 and "abc", overwriting at pos 1 is fine, but inserting there or typing
        // at pos 3 would make it longer.
        if (!(text.size() < limit || (pos < limit && !insertMode))) {
          beep();
          break;
        }
        const char ch = static_cast<char>(keyChar(key));
        if (insertMode) {
          text.insert(pos, 1, ch);
        } else if (pos < text.size()) {
          text[pos] = ch;
        } else {
          text.push_back(ch);
        }
        ++pos;
        break;
    }
  }
}

}  // namespace ledgra
