#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/console/console.h"

namespace ledgra {

// Thrown by HeadlessConsole::idleWait when a program waits for input that its
// script no longer holds: the test fails instead of hanging.
class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("the scripted input has run out") {}
};

// The key word a US keyboard gives for a character (scan code x 256 +
// character); CR, Esc, Backspace and Tab give their keys' words.
uint16_t keyWordForChar(char ch);

// `glyph` written `count` times, for expected screens: repeated("─", 24).
std::string repeated(std::string_view glyph, int count);

// The first `cells` characters of a UTF-8 screen text, as many cells of the
// screen.
std::string firstCells(std::string_view utf8, int cells);

// A console for tests: the video memory is only read back, keys and mouse
// presses come from a script kept in order, delays take no time and every
// service call that leaves a trace (bell, delay, suspend, resume, shutdown)
// is written to a log.
class HeadlessConsole : public Console {
 public:
  explicit HeadlessConsole(int videoMode = 3, bool mouseInstalled = true);

  // The script.
  void pushKey(uint16_t key);
  void pushKeys(std::initializer_list<uint16_t> keys);
  void pushText(std::string_view text);
  void pushMouse(uint16_t button, int col, int row);
  void pushLeftClick(int col, int row);
  void pushRightClick(int col, int row);
  // A step of the test itself, run when the program reaches it: the next
  // time it looks for input once everything before has been read.
  void pushAction(std::function<void()> action);
  size_t scriptLeft() const { return script_.size(); }

  // The pointer; reading a press moves it to the pressed cell.
  void movePointer(int col, int row);
  bool pointerVisible() const { return pointerVisible_; }

  // The screen read back. Text is the raw character bytes, so box
  // characters appear as their code page 437 values.
  std::string rowText(int row) const;
  std::string text(int col, int row, int length) const;
  // Rows row1..row2 of columns col1..col2, one string per row.
  std::vector<std::string> region(int col1, int row1, int col2, int row2) const;
  // The same as the screen shows them, in UTF-8 (each byte its code page
  // 437 glyph), so that expected screens read "╓──╖".
  std::string utf8Row(int row) const;
  std::string utf8Text(int col, int row, int length) const;
  std::vector<std::string> utf8Region(int col1, int row1, int col2, int row2) const;
  uint8_t charAt(int col, int row) const;
  uint8_t attrAt(int col, int row) const;
  // Fills the whole screen with one character and attribute.
  void fillScreen(uint8_t ch, uint8_t attr);

  // What the program asked of the services.
  int bellCount() const { return bellCount_; }
  int delayCount() const { return static_cast<int>(delays_.size()); }
  long totalDelay() const;
  const std::vector<int>& delays() const { return delays_; }
  int flushCount() const { return flushCount_; }
  bool isShutDown() const { return shutDown_; }
  // "bell", "delay N", "suspend", "resume", "shutdown" in call order.
  const std::vector<std::string>& log() const { return log_; }

  int videoMode() const override { return videoMode_; }
  CursorState cursor() const override { return cursor_; }
  void setCursorPosition(int col, int row) override;
  void setCursorShape(int startLine, int endLine) override;
  bool keyWaiting() override;
  uint16_t readKey() override;
  bool mouseInstalled() const override { return mouseInstalled_; }
  bool mouseEventWaiting() override;
  MouseEvent readMouseEvent() override;
  void mousePosition(int& col, int& row) const override;
  void showMousePointer(bool visible) override { pointerVisible_ = visible; }
  void flush() override { ++flushCount_; }
  void idleWait() override;
  void delay(int milliseconds) override;
  void bell() override;
  void suspend() override { log_.push_back("suspend"); }
  void resume() override { log_.push_back("resume"); }
  void shutdown() override;

 private:
  using ScriptItem = std::variant<uint16_t, MouseEvent, std::function<void()>>;
  void runDueActions();

  int videoMode_;
  bool mouseInstalled_;
  std::deque<ScriptItem> script_;
  CursorState cursor_;
  int pointerCol_ = 1;
  int pointerRow_ = 1;
  bool pointerVisible_ = true;
  int bellCount_ = 0;
  int flushCount_ = 0;
  bool shutDown_ = false;
  std::vector<int> delays_;
  std::vector<std::string> log_;
};

}  // namespace ledgra
