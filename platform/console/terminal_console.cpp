#include "platform/console/terminal_console.h"

#define NCURSES_NOMACROS 1
#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <type_traits>

#include "platform/console/cp437.h"
#include "platform/console/terminal_restore.h"
#include "platform/console/terminal_type.h"

namespace ledgra {
namespace {

constexpr int kIdlePollMs = 50;
constexpr size_t kMaxQueuedInputs = 256;

// Any-motion tracking (the pointer's cell is always known) in SGR form.
constexpr const char kMouseOn[] = "\x1b[?1003h\x1b[?1006h";
constexpr const char kMouseOff[] = "\x1b[?1006l\x1b[?1003l";

// Blinking block and blinking underline, as the PC's cursors blink.
constexpr int kBlockCursorStyle = 1;
constexpr int kUnderlineCursorStyle = 3;

// A terminal capability's string, "" when the terminal lacks it; it lives
// as long as the screen.
const char* capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return "";
  return value;
}

// The one terminal the process holds. Plain data: the console may be a
// static object whose destructor runs after this file's statics are gone.
struct Session {
  bool open = false;
  TerminalConsole* console = nullptr;
  SCREEN* screen = nullptr;
  bool mouse = false;
  const char* setCursorStyle = "";    // the terminal's cursor style sequence, if any
  const char* resetCursorStyle = "";  // and its reset
  bool cursorStyleSet = false;        // the style was changed: reset it on leaving
};
static_assert(std::is_trivially_destructible_v<Session>);
Session gSession;

void writeToTerminal(const std::string& bytes) {
  terminal_restore::writeAll(STDOUT_FILENO, bytes.data(), bytes.size());
}

// What the screen library does not undo itself: the mouse and cursor modes.
std::string modeResetBytes() {
  return std::string(gSession.mouse ? kMouseOff : "") +
         (gSession.cursorStyleSet ? gSession.resetCursorStyle : "");
}

// The whole restore for a signal handler, which cannot call the library:
// modes, attributes, a visible cursor on the last line, the normal screen.
std::string signalLeaveBytes() {
  std::string bytes = modeResetBytes() + capability("sgr0") + capability("cnorm");
  const char* moveCursor = capability("cup");
  if (*moveCursor != '\0') bytes += tiparm(moveCursor, LINES - 1, 0);
  return bytes + capability("rmcup");
}

std::string programName() { return program_invocation_short_name; }

// Box characters and accented letters need a UTF-8 character set.
void chooseUtf8Characters() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Ctrl+S and Ctrl+Q are keys here, not flow control.
void turnOffFlowControl() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
}

Palette choosePalette() {
  if (!has_colors() || start_color() == ERR) return Palette::monochrome;
  if (COLORS >= 16) return Palette::colors16;
  if (COLORS >= 8) return Palette::colors8;
  return Palette::monochrome;
}

std::string refusal(const std::string& reason) { return programName() + ": " + reason; }

std::string sizeText(int columns, int rows) { return std::to_string(columns) + " x " + std::to_string(rows); }

bool tooSmall(int columns, int rows) { return columns < kScreenColumns || rows < kScreenRows; }

}  // namespace

TerminalOpenResult openTerminalConsole() {
  if (gSession.open) return {nullptr, refusal("the terminal is already in use")};
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    return {nullptr, refusal("standard input and output must be a terminal")};
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0)
    return {nullptr, refusal("cannot read the terminal's size")};
  if (tooSmall(size.ws_col, size.ws_row))
    return {nullptr, refusal("the terminal is " + sizeText(size.ws_col, size.ws_row) +
                             " characters; it must be at least 80 x 25")};
  const char* type = std::getenv("TERM");
  if (terminalTypeLacksCursorAddressing(type))
    return {nullptr, refusal(std::string("the terminal type \"") + (type ? type : "") +
                             "\" cannot position the cursor")};
  termios shellMode{};
  tcgetattr(STDIN_FILENO, &shellMode);

  chooseUtf8Characters();
  terminal_restore::installHooks();  // first, so the library installs none of its own
  // The size comes from the terminal itself (as checked above), never from
  // the terminal description's default of 24 lines.
  use_env(TRUE);
  use_tioctl(TRUE);
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    return {nullptr, refusal(std::string("cannot use the terminal type \"") + (type ? type : "") +
                             "\"")};
  }
  set_term(screen);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // the key decoder reads the raw bytes
  typeahead(-1);          // never postpone drawing for waiting input
  turnOffFlowControl();
  def_prog_mode();
  const Palette palette = choosePalette();

  gSession.open = true;
  gSession.screen = screen;
  gSession.mouse = *capability("kmous") != '\0';
  gSession.setCursorStyle = capability("Ss");
  gSession.resetCursorStyle = capability("Se");
  terminal_restore::configure({STDOUT_FILENO, shellMode, signalLeaveBytes()},
                              TerminalConsole::leaveTerminal);
  terminal_restore::setArmed(true);
  if (gSession.mouse) writeToTerminal(kMouseOn);
  return {std::make_unique<TerminalConsole>(TerminalConsole::OpenKey(), STDIN_FILENO, palette,
                                            gSession.mouse),
          ""};
}

int runOnTerminal(const std::function<int()>& body) {
  TerminalOpenResult opened = openTerminalConsole();
  return runOnConsole(std::move(opened.console), opened.error, body);
}

void restoreTerminal() noexcept { terminal_restore::restoreNow(); }

TerminalConsole::TerminalConsole(OpenKey, int inputFd, Palette palette, bool mouseInstalled)
    : input_(inputFd), decoder_(input_), palette_(palette), mouseInstalled_(mouseInstalled) {
  if (palette_ == Palette::monochrome) {
    cursor_.startLine = 12;
    cursor_.endLine = 13;
  }
  gSession.console = this;
  flush();
}

TerminalConsole::~TerminalConsole() {
  terminal_restore::restoreNow();
  delscreen(gSession.screen);
  gSession = Session{};
}

// The ordinary restore (not from a signal handler): the last screen is shown
// (it stays visible on terminals without an alternate screen), then the mouse
// and cursor modes and the library's own modes are undone.
void TerminalConsole::leaveTerminal() {
  if (gSession.console) gSession.console->drawScreen();
  writeToTerminal(modeResetBytes());
  endwin();
}

int TerminalConsole::videoMode() const { return palette_ == Palette::monochrome ? 7 : 3; }

void TerminalConsole::setCursorPosition(int col, int row) {
  cursor_.col = col;
  cursor_.row = row;
}

void TerminalConsole::setCursorShape(int startLine, int endLine) {
  cursor_.startLine = startLine;
  cursor_.endLine = endLine;
}

bool TerminalConsole::keyWaiting() {
  readInput();
  return !keys_.empty();
}

uint16_t TerminalConsole::readKey() {
  readInput();
  if (keys_.empty()) return 0;
  const uint16_t key = keys_.front();
  keys_.pop_front();
  return key;
}

bool TerminalConsole::mouseEventWaiting() {
  readInput();
  return !mouseEvents_.empty();
}

MouseEvent TerminalConsole::readMouseEvent() {
  readInput();
  if (mouseEvents_.empty()) return MouseEvent{0, mouseCol_, mouseRow_};
  const MouseEvent event = mouseEvents_.front();
  mouseEvents_.pop_front();
  return event;
}

void TerminalConsole::mousePosition(int& col, int& row) const {
  col = mouseCol_;
  row = mouseRow_;
}

void TerminalConsole::flush() {
  if (suspended_) return;
  followJobControl();
  followResize();
  drawScreen();
}

void TerminalConsole::drawScreen() {
  if (tooSmall(COLS, LINES)) {
    drawSizeNotice();
    return;
  }
  drawChangedCells();
  std::string cursorStyleBytes;
  showCursor(cursorStyleBytes);
  wnoutrefresh(stdscr);
  doupdate();
  writeToTerminal(cursorStyleBytes);
}

void TerminalConsole::idleWait() {
  flush();
  readInput();
  if (!keys_.empty() || !mouseEvents_.empty()) return;
  input_.waitForInput(kIdlePollMs);
  followJobControl();
  readInput();
}

void TerminalConsole::delay(int milliseconds) {
  flush();
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void TerminalConsole::bell() { beep(); }

void TerminalConsole::suspend() {
  if (suspended_) return;
  terminal_restore::restoreNow();
  suspended_ = true;
}

void TerminalConsole::resume() {
  if (!suspended_) return;
  suspended_ = false;
  terminal_restore::takeContinued();  // the full redraw covers a stop meanwhile
  decoder_.reset();
  takeTerminalBack();
  flush();
}

void TerminalConsole::readInput() {
  if (suspended_) return;
  while (std::optional<InputEvent> event = decoder_.next()) accept(*event);
  if (input_.hungUp()) {
    // The terminal is gone: end as a hang-up ends a program.
    std::raise(SIGHUP);
    std::exit(1);
  }
}

void TerminalConsole::accept(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::key:
      if (keys_.size() < kMaxQueuedInputs) keys_.push_back(event.key);
      break;
    case InputEvent::Kind::mousePress:
      mouseCol_ = event.col;
      mouseRow_ = event.row;
      if (mouseEvents_.size() < kMaxQueuedInputs)
        mouseEvents_.push_back(MouseEvent{event.key, event.col, event.row});
      break;
    case InputEvent::Kind::mouseMove:
      mouseCol_ = event.col;
      mouseRow_ = event.row;
      break;
  }
}

// Ctrl+Z: hands the terminal back, stops, and takes it again when
// continued. A stop from outside (SIGSTOP) left the screen in place, but the
// shell may have changed the modes and written over it.
void TerminalConsole::followJobControl() {
  if (terminal_restore::takeStopRequest()) {
    terminal_restore::restoreNow();
    terminal_restore::stopProcess();
    terminal_restore::takeContinued();
    takeTerminalBack();
  } else if (terminal_restore::takeContinued()) {
    reset_prog_mode();
    takeTerminalBack();
  }
}

// After a child or a stop: program modes, mouse reports, and everything
// drawn anew at the next update.
void TerminalConsole::takeTerminalBack() {
  terminal_restore::setArmed(true);
  if (mouseInstalled_) writeToTerminal(kMouseOn);
  clearok(curscr, TRUE);
  shownValid_ = false;
  cursorStyleKnown_ = false;
}

void TerminalConsole::followResize() {
  if (!terminal_restore::takeResized()) return;
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resizeterm(size.ws_row, size.ws_col);
  terminal_restore::setLeaveBytes(signalLeaveBytes());
  clearok(curscr, TRUE);
  shownValid_ = false;
}

// In place of the screen while the terminal is smaller than it: one line
// that asks for more room. The screen comes back whole when there is room.
void TerminalConsole::drawSizeNotice() {
  const std::string notice = "Enlarge the terminal to 80 x 25 (now " + sizeText(COLS, LINES) + ")";
  werase(stdscr);
  mvwaddnstr(stdscr, 0, 0, notice.c_str(), COLS);
  curs_set(0);
  wnoutrefresh(stdscr);
  doupdate();
  shownValid_ = false;
  cursorStyleKnown_ = false;
}

void TerminalConsole::drawChangedCells() {
  const auto& cells = video().cells();
  for (size_t index = 0; index < cells.size(); ++index)
    if (!shownValid_ || cells[index] != shown_[index]) drawCell(static_cast<int>(index));
  shown_ = cells;
  shownValid_ = true;
}

void TerminalConsole::drawCell(int index) {
  const int row = index / kScreenColumns;
  const int col = index % kScreenColumns;
  if (row >= LINES || col >= COLS) return;  // a terminal made smaller meanwhile
  const Cell& cell = video().cells()[static_cast<size_t>(index)];
  const CellLook look = cellLook(cell.attr, palette_);
  const wchar_t text[2] = {look.hidden ? L' ' : static_cast<wchar_t>(cp437Glyph(cell.ch)), L'\0'};
  attr_t attributes = A_NORMAL;
  if (look.bold) attributes |= A_BOLD;
  if (look.reverse) attributes |= A_REVERSE;
  if (look.underline) attributes |= A_UNDERLINE;
  const short pair = palette_ == Palette::monochrome ? 0 : colorPair(look.foreground, look.background);
  cchar_t glyph;
  setcchar(&glyph, text, attributes, pair, nullptr);
  mvwadd_wch(stdscr, row, col, &glyph);
}

void TerminalConsole::showCursor(std::string& styleBytes) {
  CursorStyle style = cursorStyle(cursor_);
  if (cursor_.row > LINES || cursor_.col > COLS) style = CursorStyle::hidden;
  if (style == CursorStyle::hidden) {
    curs_set(0);
    return;
  }
  wmove(stdscr, cursor_.row - 1, cursor_.col - 1);
  const bool block = style == CursorStyle::block;
  if (*gSession.setCursorStyle == '\0') {
    curs_set(block ? 2 : 1);  // very visible, where the terminal has it, for the block
    return;
  }
  curs_set(1);
  if (!cursorStyleKnown_ || style != shownCursorStyle_) {
    styleBytes = tiparm(gSession.setCursorStyle,
                        block ? kBlockCursorStyle : kUnderlineCursorStyle);
    if (!gSession.cursorStyleSet) {
      gSession.cursorStyleSet = true;
      terminal_restore::setLeaveBytes(signalLeaveBytes());
    }
  }
  shownCursorStyle_ = style;
  cursorStyleKnown_ = true;
}

short TerminalConsole::colorPair(int foreground, int background) {
  short& pair = pairs_[static_cast<size_t>(foreground * 16 + background)];
  if (pair == 0 && nextPair_ < COLOR_PAIRS) {
    init_pair(nextPair_, static_cast<short>(foreground), static_cast<short>(background));
    pair = nextPair_++;
  }
  return pair;  // 0, the terminal's own colours, once every pair is taken
}

}  // namespace ledgra
