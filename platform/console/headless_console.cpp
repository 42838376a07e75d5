/*
 * Plays a script in place of a keyboard and mouse and records what a program does to its console.
 * Keys, presses and test actions wait in one queue of which only the front is visible, so a key
 * behind a press stays hidden until that press is read or dropped. Looking for input first runs
 * the actions that have reached the front. The screen is read back from the video memory as raw
 * bytes or UTF-8, while delays and bells are only noted down.
 */
#include "platform/console/headless_console.h"

#include <array>
#include <numeric>

#include "platform/console/cp437.h"

namespace ledgra {
namespace {

// The keys of a US keyboard row by row, each row's first scan code, and the
// same keys shifted.
struct KeyRow {
  uint8_t firstScan;
  std::string_view plain;
  std::string_view shifted;
};

// A character's index in its row plus firstScan is its scan code: '.' has index 9 in the last row,
// so 0x2B + 9 = 0x34. The order within a row therefore matters, as does the backquote's place
// after the quote (0x28, then 0x29).
constexpr std::array<KeyRow, 4> kKeyRows{{
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
}};

uint16_t scanOf(char ch) {
  for (const auto& row : kKeyRows) {
    for (const auto keys : {row.plain, row.shifted}) {
      const auto at = keys.find(ch);
      if (at != std::string_view::npos) return static_cast<uint16_t>(row.firstScan + at);
    }
  }
  // A character in no row gets scan code 0, so its key word is the character byte alone.
  return 0;
}

}  // namespace

uint16_t keyWordForChar(char ch) {
  switch (ch) {
    case '\r': return 0x1C0D;
    case '\x1b': return 0x011B;
    case '\b': return 0x0E08;
    case '\t': return 0x0F09;
    case ' ': return 0x3920;
    default: break;
  }
  // The cast keeps a byte above 0x7F from spreading its sign into the scan half where char is
  // signed. For 'a' the result is 0x1E << 8 | 0x61 = 0x1E61.
  return static_cast<uint16_t>(scanOf(ch) << 8 | static_cast<uint8_t>(ch));
}

HeadlessConsole::HeadlessConsole(int videoMode, bool mouseInstalled)
    : videoMode_(videoMode), mouseInstalled_(mouseInstalled) {}

void HeadlessConsole::pushKey(uint16_t key) { script_.emplace_back(key); }

void HeadlessConsole::pushKeys(std::initializer_list<uint16_t> keys) {
  for (const auto key : keys) pushKey(key);
}

void HeadlessConsole::pushText(std::string_view text) {
  for (const char ch : text) pushKey(keyWordForChar(ch));
}

void HeadlessConsole::pushMouse(uint16_t button, int col, int row) {
  script_.emplace_back(MouseEvent{button, col, row});
}

void HeadlessConsole::pushLeftClick(int col, int row) { pushMouse(0xEF00, col, row); }

void HeadlessConsole::pushRightClick(int col, int row) { pushMouse(0xEE00, col, row); }

void HeadlessConsole::pushAction(std::function<void()> action) { script_.emplace_back(std::move(action)); }

void HeadlessConsole::runDueActions() {
  while (!script_.empty() && std::holds_alternative<std::function<void()>>(script_.front())) {
    const auto action = std::get<std::function<void()>>(std::move(script_.front()));
    // The item leaves the queue before it runs, because an action may push more items or look for
    // input itself and would otherwise find itself at the front again. Items it pushes go behind
    // everything already queued.
    script_.pop_front();
    action();
  }
}

void HeadlessConsole::movePointer(int col, int row) {
  pointerCol_ = col;
  pointerRow_ = row;
}

std::string HeadlessConsole::rowText(int row) const { return text(1, row, kScreenColumns); }

// A length that passes column 80 continues in the next row, because cells are addressed by linear
// offset.
std::string HeadlessConsole::text(int col, int row, int length) const {
  std::string result;
  for (int c = col; c < col + length; ++c) result += static_cast<char>(charAt(c, row));
  return result;
}

std::vector<std::string> HeadlessConsole::region(int col1, int row1, int col2, int row2) const {
  std::vector<std::string> rows;
  for (int row = row1; row <= row2; ++row) rows.push_back(text(col1, row, col2 - col1 + 1));
  return rows;
}

std::string repeated(std::string_view glyph, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += glyph;
  return text;
}

std::string firstCells(std::string_view utf8, int cells) {
  size_t end = 0;
  for (int cell = 0; cell < cells && end < utf8.size(); ++cell) {
    // Takes one lead byte, then the continuation bytes (10xxxxxx) that belong to it, so a
    // character is never cut in half. Five cells of four 3-byte glyphs and a space end at byte 13.
    ++end;
    while (end < utf8.size() && (static_cast<uint8_t>(utf8[end]) & 0xC0) == 0x80) ++end;
  }
  return std::string(utf8.substr(0, end));
}

std::string HeadlessConsole::utf8Row(int row) const { return cp437ToUtf8(rowText(row)); }

std::string HeadlessConsole::utf8Text(int col, int row, int length) const {
  return cp437ToUtf8(text(col, row, length));
}

std::vector<std::string> HeadlessConsole::utf8Region(int col1, int row1, int col2, int row2) const {
  std::vector<std::string> rows = region(col1, row1, col2, row2);
  // Converted only after the columns are cut out: one cell is one raw byte, but may be several
  // bytes in UTF-8.
  for (std::string& row : rows) row = cp437ToUtf8(row);
  return rows;
}

uint8_t HeadlessConsole::charAt(int col, int row) const {
  return video().at(col, row).ch;
}

uint8_t HeadlessConsole::attrAt(int col, int row) const {
  return video().at(col, row).attr;
}

void HeadlessConsole::fillScreen(uint8_t ch, uint8_t attr) { video().cells().fill(Cell{ch, attr}); }

long HeadlessConsole::totalDelay() const { return std::accumulate(delays_.begin(), delays_.end(), 0L); }

void HeadlessConsole::setCursorPosition(int col, int row) {
  cursor_.col = col;
  cursor_.row = row;
}

void HeadlessConsole::setCursorShape(int startLine, int endLine) {
  cursor_.startLine = startLine;
  cursor_.endLine = endLine;
}

bool HeadlessConsole::keyWaiting() {
  runDueActions();
  return !script_.empty() && std::holds_alternative<uint16_t>(script_.front());
}

uint16_t HeadlessConsole::readKey() {
  // Throws as well when a mouse press is at the front, even though the script still holds items.
  if (!keyWaiting()) throw ScriptExhausted();
  const auto key = std::get<uint16_t>(script_.front());
  script_.pop_front();
  return key;
}

bool HeadlessConsole::mouseEventWaiting() {
  runDueActions();
  return mouseInstalled_ && !script_.empty() && std::holds_alternative<MouseEvent>(script_.front());
}

MouseEvent HeadlessConsole::readMouseEvent() {
  // With no mouse installed this throws even if a press is next in the script.
  if (!mouseEventWaiting()) throw ScriptExhausted();
  const auto event = std::get<MouseEvent>(script_.front());
  script_.pop_front();
  movePointer(event.col, event.row);
  return event;
}

void HeadlessConsole::mousePosition(int& col, int& row) const {
  col = pointerCol_;
  row = pointerRow_;
}

// Without a mouse driver a scripted press reaches nobody, so it is dropped;
// once nothing is left, waiting would never end.
void HeadlessConsole::idleWait() {
  flush();
  runDueActions();
  if (!mouseInstalled_ && !script_.empty() && std::holds_alternative<MouseEvent>(script_.front())) {
    script_.pop_front();
    // Leaves without the check for an empty script, so dropping the last item throws only at the
    // next wait.
    return;
  }
  if (script_.empty()) throw ScriptExhausted();
}

void HeadlessConsole::delay(int milliseconds) {
  flush();
  delays_.push_back(milliseconds);
  log_.push_back("delay " + std::to_string(milliseconds));
}

void HeadlessConsole::bell() {
  ++bellCount_;
  log_.push_back("bell");
}

void HeadlessConsole::shutdown() {
  shutDown_ = true;
  log_.push_back("shutdown");
}

}  // namespace ledgra
