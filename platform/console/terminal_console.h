#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/console/console.h"
#include "platform/console/key_decoder.h"
#include "platform/console/terminal_input.h"
#include "platform/console/terminal_style.h"

namespace ledgra {

class TerminalConsole;

struct TerminalOpenResult {
  std::unique_ptr<TerminalConsole> console;  // empty when the terminal was refused
  std::string error;                         // why, as one line for standard error
};

// Takes over the terminal for a full-screen program: its standard input and
// output must be a terminal of at least 80 x 25 characters whose type can
// position the cursor, or nothing is drawn and `error` says why. From then
// on the terminal is restored however the program ends; while it is made
// smaller than 80 x 25 it shows a notice in place of the screen. One at a
// time.
TerminalOpenResult openTerminalConsole();

// runOnConsole on the terminal: the one way the full-screen programs take
// the terminal, run, and give it back.
int runOnTerminal(const std::function<int()>& body);

// Puts the terminal back as the program found it. Idempotent; safe on any
// exit path (a fatal error report calls it before writing to standard
// error). Does nothing when no terminal console is open.
void restoreTerminal() noexcept;

// The video memory shown at the top left of a terminal through ncursesw:
// each byte as its code page 437 glyph in the attribute's colours, only the
// cells changed since the last flush redrawn. Keys and mouse reports are
// decoded from the terminal's bytes into BIOS key words.
class TerminalConsole final : public Console {
 public:
  // Only openTerminalConsole makes one.
  class OpenKey {
    friend TerminalOpenResult openTerminalConsole();
    OpenKey() = default;
  };
  TerminalConsole(OpenKey, int inputFd, Palette palette, bool mouseInstalled);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  int videoMode() const override;
  CursorState cursor() const override { return cursor_; }
  void setCursorPosition(int col, int row) override;
  void setCursorShape(int startLine, int endLine) override;

  bool keyWaiting() override;
  uint16_t readKey() override;
  bool mouseInstalled() const override { return mouseInstalled_; }
  bool mouseEventWaiting() override;
  MouseEvent readMouseEvent() override;
  void mousePosition(int& col, int& row) const override;
  // The terminal draws its own pointer.
  void showMousePointer(bool) override {}

  void flush() override;
  void idleWait() override;
  void delay(int milliseconds) override;
  void bell() override;
  void suspend() override;
  void resume() override;
  // The program is ending (a fatal error): the terminal goes back for good.
  void shutdown() override { suspend(); }

 private:
  friend TerminalOpenResult openTerminalConsole();
  // The ordinary restore that openTerminalConsole arranges.
  static void leaveTerminal();

  void drawScreen();
  void drawSizeNotice();
  void readInput();
  void accept(const InputEvent& event);
  void followJobControl();
  void takeTerminalBack();
  void followResize();
  void drawChangedCells();
  void drawCell(int index);
  // Places and shapes the cursor; the style sequence to send after the
  // update goes into `styleBytes`.
  void showCursor(std::string& styleBytes);
  short colorPair(int foreground, int background);

  TerminalInput input_;
  KeyDecoder decoder_;
  Palette palette_;
  bool mouseInstalled_;
  bool suspended_ = false;

  std::deque<uint16_t> keys_;
  std::deque<MouseEvent> mouseEvents_;
  int mouseCol_ = 1;
  int mouseRow_ = 1;

  CursorState cursor_;
  CursorStyle shownCursorStyle_ = CursorStyle::hidden;
  bool cursorStyleKnown_ = false;

  // What the terminal shows; invalid after a resize, a stop or a child.
  std::array<Cell, kScreenColumns * kScreenRows> shown_{};
  bool shownValid_ = false;

  // Colour pairs by terminal foreground x 16 + background; 0 until made.
  std::array<short, 256> pairs_{};
  short nextPair_ = 1;
};

}  // namespace ledgra
