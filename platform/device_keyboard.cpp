#include "platform/device_keyboard.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace ledgra {
namespace {

constexpr int kTerminationSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What a signal handler needs to give the terminal its settings back. One
// keyboard holds the terminal at a time.
int gRestoreFd = -1;
termios gRestoreSettings{};
struct sigaction gPreviousActions[std::size(kTerminationSignals)];

extern "C" void restoreTerminalAndDie(int number) {
  if (gRestoreFd >= 0) ::tcsetattr(gRestoreFd, TCSANOW, &gRestoreSettings);
  ::signal(number, SIG_DFL);
  ::raise(number);
}

void installRestoreHandlers(int fd, const termios& settings) {
  gRestoreFd = fd;
  gRestoreSettings = settings;
  struct sigaction action {};
  action.sa_handler = restoreTerminalAndDie;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < std::size(kTerminationSignals); ++i)
    sigaction(kTerminationSignals[i], &action, &gPreviousActions[i]);
}

void removeRestoreHandlers() {
  for (size_t i = 0; i < std::size(kTerminationSignals); ++i)
    sigaction(kTerminationSignals[i], &gPreviousActions[i], nullptr);
  gRestoreFd = -1;
}

}  // namespace

DeviceKeyboard::DeviceKeyboard() {
  const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;  // no controlling terminal: no keys
  FileHandle terminal(fd, true);
  // A program in the background would be stopped for touching the terminal;
  // its keys belong to the foreground anyway.
  if (::tcgetpgrp(fd) != ::getpgrp()) return;
  terminal_ = std::move(terminal);
  takeTerminal();
}

DeviceKeyboard::DeviceKeyboard(int terminalFd) : terminal_(terminalFd, false) { takeTerminal(); }

void DeviceKeyboard::takeTerminal() {
  if (gRestoreFd >= 0 || ::tcgetattr(terminal_.fd(), &saved_) != 0) return;
  termios raw = saved_;
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  installRestoreHandlers(terminal_.fd(), saved_);
  if (::tcsetattr(terminal_.fd(), TCSANOW, &raw) != 0) {
    removeRestoreHandlers();
    return;
  }
  modeChanged_ = true;
}

DeviceKeyboard::~DeviceKeyboard() {
  if (!modeChanged_) return;
  ::tcsetattr(terminal_.fd(), TCSANOW, &saved_);
  removeRestoreHandlers();
}

bool DeviceKeyboard::keyPressed() {
  if (!terminal_.isOpen()) return false;
  pollfd waiting{terminal_.fd(), POLLIN, 0};
  return ::poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN);
}

uint8_t DeviceKeyboard::readKey() {
  if (!terminal_.isOpen()) return 0;
  for (;;) {
    uint8_t key = 0;
    const ssize_t got = ::read(terminal_.fd(), &key, 1);
    if (got == 1) return key;
    if (got < 0 && errno == EINTR) continue;
    return 0;  // the terminal went away
  }
}

}  // namespace ledgra
