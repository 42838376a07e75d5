#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ledgra {

// The 80 x 25 text screen: a cell is a character byte and an attribute byte
// (foreground + 16 x background), as in the PC's video memory.
inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// The cell array itself; columns and rows are 1-based.
class VideoMemory {
 public:
  Cell& at(int col, int row) { return cells_[index(col, row)]; }
  const Cell& at(int col, int row) const { return cells_[index(col, row)]; }
  // Cell by linear offset (0 .. 1999), as a program that runs on past the
  // end of a row into the next one sees it.
  Cell& atOffset(int offset) { return cells_[static_cast<size_t>(offset) % cells_.size()]; }
  std::array<Cell, kScreenColumns * kScreenRows>& cells() { return cells_; }
  const std::array<Cell, kScreenColumns * kScreenRows>& cells() const { return cells_; }

 private:
  static size_t index(int col, int row) {
    const int offset = (row - 1) * kScreenColumns + (col - 1);
    const int size = kScreenColumns * kScreenRows;
    return static_cast<size_t>(((offset % size) + size) % size);
  }
  std::array<Cell, kScreenColumns * kScreenRows> cells_{};
};

// A mouse button press as the toolkit sees it: the pseudo key word
// (0xEF00 left, 0xEE00 right) and the cell the pointer was on.
struct MouseEvent {
  uint16_t key = 0;
  int col = 1;
  int row = 1;
};

struct CursorState {
  int col = 1;
  int row = 1;
  int startLine = 6;
  int endLine = 7;
};

// Everything the toolkit needs of the BIOS, the video memory, the keyboard,
// the mouse driver and the sound and delay services. The terminal backend
// shows the video memory through ncursesw; the headless backend serves tests.
class Console {
 public:
  virtual ~Console() = default;

  VideoMemory& video() { return video_; }
  const VideoMemory& video() const { return video_; }

  // 3 for a colour screen, 7 for a monochrome one.
  virtual int videoMode() const = 0;

  virtual CursorState cursor() const = 0;
  virtual void setCursorPosition(int col, int row) = 0;
  virtual void setCursorShape(int startLine, int endLine) = 0;

  // A key word is waiting (never blocks).
  virtual bool keyWaiting() = 0;
  // The next key word; call only when keyWaiting() said so.
  virtual uint16_t readKey() = 0;
  virtual bool mouseInstalled() const = 0;
  // A button press is waiting (never blocks).
  virtual bool mouseEventWaiting() = 0;
  virtual MouseEvent readMouseEvent() = 0;
  // The pointer's current cell.
  virtual void mousePosition(int& col, int& row) const = 0;
  virtual void showMousePointer(bool visible) = 0;

  // Shows what changed in the video memory.
  virtual void flush() = 0;
  // Flushes, then waits a short while for input without using the CPU. The
  // headless backend throws ScriptExhausted when its script has run out.
  virtual void idleWait() = 0;
  // Flushes, then waits `milliseconds` (no time at all when headless).
  virtual void delay(int milliseconds) = 0;
  virtual void bell() = 0;

  // Hands the terminal to a child program in its normal state, and takes it
  // back (redrawing the whole screen) afterwards.
  virtual void suspend() = 0;
  virtual void resume() = 0;

  // Gives the terminal back in its normal state for good, just before the
  // program writes its last words to standard output and ends (the toolkit's
  // fatal-error report). Afterwards delay() still waits but shows nothing.
  virtual void shutdown() {}

 private:
  VideoMemory video_;
};

// The program's one console; programs install it at start-up, tests install
// a headless one. console() throws std::logic_error when none is installed.
Console& console();
bool hasConsole();
void installConsole(std::unique_ptr<Console> console);
std::unique_ptr<Console> releaseConsole();

// The program's console for one scope: installed at the start, given back
// (the terminal restored) however the scope is left, so before a run-time
// error report is written.
class InstalledConsole {
 public:
  explicit InstalledConsole(std::unique_ptr<Console> console) { installConsole(std::move(console)); }
  ~InstalledConsole() { releaseConsole(); }
  InstalledConsole(const InstalledConsole&) = delete;
  InstalledConsole& operator=(const InstalledConsole&) = delete;
};

// How a full-screen program runs on its console: `body` runs with `opened`
// installed and its result is the exit code. A console that was refused
// (`opened` is empty) runs nothing: `refusal` goes to standard error and
// the exit code is 1.
int runOnConsole(std::unique_ptr<Console> opened, const std::string& refusal, const std::function<int()>& body);

}  // namespace ledgra
