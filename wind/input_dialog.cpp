// The window's entry fields and its prompt dialog.
#include "wind/cursor.h"
#include "wind/screen.h"
#include "wind/text_output.h"
#include "wind/window.h"

namespace ledgra {

uint8_t Window::prepareField(std::string_view text, int rowOffset, int colOffset, int width) {
  const uint8_t savedAttr = textAttr();
  setTextAttr(makeAttr(colors_.highlightFg, colors_.highlightBg));
  const int col = x_ + colOffset;
  gotoXY(col, y_ + rowOffset);
  edit_.drawField(col, 0, width, text);
  return savedAttr;
}

int Window::editField(bool& cancelled, std::string& text, int rowOffset, int colOffset, int width,
                      bool selected) {
  const uint8_t savedAttr = prepareField(text, rowOffset, colOffset, width);
  const int result = edit_.editLine(width, text, selected);
  setTextAttr(savedAttr);
  cancelled = result < 0;
  return result;
}

void Window::inputDialog(std::string& text, bool& cancelled, int rowOffset, int colOffset, int width) {
  draw();
  text.clear();
  // Up and Down keep the user in the field, the cursor back at its start.
  while (editField(cancelled, text, rowOffset, colOffset, width) > 0) {
  }
  close();
}

void Window::editDialog(std::string& text, bool& cancelled, int rowOffset, int colOffset, int width) {
  draw();
  // Only the first pass finds the value untouched.
  bool selected = true;
  while (editField(cancelled, text, rowOffset, colOffset, width, selected) > 0) selected = false;
  close();
}

}  // namespace ledgra
