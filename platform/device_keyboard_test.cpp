/*
 * Runs DeviceKeyboard against a pseudo-terminal and a pipe, so that no real keyboard is needed. A
 * test sets the terminal's flags through the slave end, builds a keyboard on that same descriptor
 * and reads the flags back during or after its lifetime. The descriptors stay with the test, which
 * closes them once the keyboard is gone.
 */
#include "platform/device_keyboard.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace ledgra {
namespace {

// A pseudo-terminal: what is written to `master` arrives as typed keys on `slave`.
struct PseudoTerminal {
  PseudoTerminal() {
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) throw std::runtime_error("pty");
    slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    if (slave < 0) throw std::runtime_error("pty slave");
  }
  ~PseudoTerminal() {
    ::close(slave);
    ::close(master);
  }
  void type(const std::string& keys) const {
    if (::write(master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
      throw std::runtime_error("type");
  }
  termios settings() const {
    termios now{};
    ::tcgetattr(slave, &now);
    return now;
  }
  int master = -1;
  int slave = -1;
};

constexpr tcflag_t kLocalKeys = ECHO | ICANON | ISIG;

TEST(DeviceKeyboard, ControlKeysArriveAndSettingsReturn) {
  PseudoTerminal terminal;
  termios before = terminal.settings();
  // Switched on first, so that finding these flags on at the end shows a restore and not a
  // terminal that kept its own defaults.
  before.c_lflag |= kLocalKeys;
  before.c_iflag |= IXON;
  ::tcsetattr(terminal.slave, TCSANOW, &before);
  {
    DeviceKeyboard keyboard(terminal.slave);
    const termios during = terminal.settings();
    EXPECT_EQ(during.c_lflag & kLocalKeys, 0u);
    EXPECT_EQ(during.c_iflag & IXON, 0u);
    EXPECT_FALSE(keyboard.keyPressed());
    // With the flags still on, 0x13 would stop output, 0x03 would raise SIGINT, and the rest would
    // wait for a line end.
    terminal.type("\x13\x03\x01x");
    std::string keys;
    while (keys.size() < 4) keys += static_cast<char>(keyboard.readKey());
    EXPECT_EQ(keys, "\x13\x03\x01x");
    EXPECT_FALSE(keyboard.keyPressed());
  }
  const termios after = terminal.settings();
  EXPECT_EQ(after.c_lflag & kLocalKeys, kLocalKeys);
  EXPECT_EQ(after.c_iflag & IXON, static_cast<tcflag_t>(IXON));
}

TEST(DeviceKeyboard, TerminationSignalRestoresSettings) {
  PseudoTerminal terminal;
  termios before = terminal.settings();
  before.c_lflag |= kLocalKeys;
  ::tcsetattr(terminal.slave, TCSANOW, &before);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child dies by the signal, so the keyboard's destructor cannot do the restoring. The
  // settings belong to the terminal, not to the process, which lets the parent check them
  // afterwards.
  if (child == 0) {
    DeviceKeyboard keyboard(terminal.slave);
    ::raise(SIGTERM);
    ::_exit(0);  // not reached: the signal ends the program
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(terminal.settings().c_lflag & kLocalKeys, kLocalKeys);
}

TEST(DeviceKeyboard, NoTerminalMeansNoKeys) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  {
    DeviceKeyboard keyboard(ends[0]);  // not a terminal: settings untouched
    // The write end is still open and nothing was written: an empty input, not an ended one.
    EXPECT_FALSE(keyboard.keyPressed());
    ::close(ends[1]);
    EXPECT_EQ(keyboard.readKey(), 0);  // the other side is gone: no key ever comes
  }
  ::close(ends[0]);
}

}  // namespace
}  // namespace ledgra
