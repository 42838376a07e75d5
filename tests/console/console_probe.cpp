// A small full-screen program for the terminal tests: a frame of box
// characters, a line of coloured text, the key word of every key and the
// cell of every button press, and keys that end it in each possible way.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/console/terminal_console.h"

namespace {

using ledgra::Console;

// Held as the platform holds the program's console: a static object, gone
// only after the exit hooks have run.
std::unique_ptr<ledgra::TerminalConsole> gConsole;

void write(Console& console, int col, int row, uint8_t attr, const std::string& text) {
  for (const char ch : text) {
    ledgra::Cell& cell = console.video().at(col++, row);
    cell.ch = static_cast<uint8_t>(ch);
    cell.attr = attr;
  }
}

std::string hex(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", value);
  return text;
}

void drawFrame(Console& console) {
  write(console, 1, 1, 0x1F, "\xDA" + std::string(28, '\xC4') + "\xBF");
  for (int row = 2; row < 8; ++row) {
    write(console, 1, row, 0x1F, "\xB3");
    write(console, 30, row, 0x1F, "\xB3");
  }
  write(console, 1, 8, 0x1F, "\xC0" + std::string(28, '\xC4') + "\xD9");
  write(console, 3, 2, 0x1F, "console probe \x82\xB0\xDB\x01");
  write(console, 3, 10, 0x04, "red");
  write(console, 7, 10, 0x9E, "yellow-on-light-blue");
  write(console, 3, 12, 0x07, "pid " + std::to_string(getpid()));
  write(console, 20, 12, 0x07, "mode " + std::to_string(console.videoMode()));
}

// Draws, then shows input until a key ends the program: q returns, x calls
// std::exit, t throws an exception that main catches, u one that nobody
// catches; s runs a child on the handed-back terminal; i, o and h set the
// insert, overwrite and hidden cursor.
int runProbe() {
  ledgra::TerminalOpenResult opened = ledgra::openTerminalConsole();
  if (!opened.console) {
    std::fprintf(stderr, "%s\n", opened.error.c_str());
    return 1;
  }
  gConsole = std::move(opened.console);
  Console& console = *gConsole;
  drawFrame(console);
  console.setCursorPosition(3, 14);
  int keyCount = 0;
  while (true) {
    while (console.keyWaiting()) {
      const uint16_t key = console.readKey();
      write(console, 3, 5, 0x07, "key " + std::to_string(++keyCount) + ": " + hex(key) + "   ");
      switch (key & 0xFF) {
        case 'q': return 0;
        case 'x': std::exit(3);
        case 't': throw std::runtime_error("caught exception");
        case 'u': throw std::logic_error("uncaught exception");
        case 'i': console.setCursorShape(4, 7); break;
        case 'o': console.setCursorShape(6, 7); break;
        case 'h': console.setCursorShape(0x20, 0); break;
        case 'b': console.bell(); break;
        case 's':
          console.suspend();
          std::system("echo child ran; sleep 1");
          console.resume();
          break;
      }
    }
    while (console.mouseEventWaiting()) {
      const ledgra::MouseEvent event = console.readMouseEvent();
      write(console, 3, 6, 0x07,
            "mouse " + hex(event.key) + " at " + std::to_string(event.col) + "," +
                std::to_string(event.row) + "   ");
    }
    console.idleWait();
  }
}

}  // namespace

int main() {
  try {
    return runProbe();
  } catch (const std::runtime_error& error) {
    ledgra::restoreTerminal();
    std::fprintf(stderr, "console_probe: %s\n", error.what());
    return 2;
  }
}
