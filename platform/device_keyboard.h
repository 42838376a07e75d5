#pragma once

#include <termios.h>

#include <cstdint>

#include "platform/file_handle.h"

namespace ledgra {

inline constexpr uint8_t kKeyCtrlA = 0x01;
inline constexpr uint8_t kKeyCtrlC = 0x03;
inline constexpr uint8_t kKeyCtrlS = 0x13;

// Keys as a program that writes to a device looks at them between lines.
class KeyInput {
 public:
  virtual ~KeyInput() = default;
  // True when a key is waiting; never waits.
  virtual bool keyPressed() = 0;
  // Waits for the next key and reads it; 0 when no key can ever come.
  virtual uint8_t readKey() = 0;
};

// The keyboard of the controlling terminal, read byte by byte while output
// goes to a device. Echo, line editing, signal keys and XON/XOFF are off for
// its lifetime, so that Ctrl+S, Ctrl+A and Ctrl+C arrive as keys; the
// terminal's settings come back when it ends, and also when a termination
// signal ends the program meanwhile. Without a controlling terminal, or in
// the background, no key is ever pressed.
class DeviceKeyboard : public KeyInput {
 public:
  DeviceKeyboard();
  // A given terminal (not owned), for tests.
  explicit DeviceKeyboard(int terminalFd);
  ~DeviceKeyboard() override;
  DeviceKeyboard(const DeviceKeyboard&) = delete;
  DeviceKeyboard& operator=(const DeviceKeyboard&) = delete;

  bool keyPressed() override;
  uint8_t readKey() override;

 private:
  void takeTerminal();

  FileHandle terminal_;
  termios saved_{};
  bool modeChanged_ = false;
};

}  // namespace ledgra
