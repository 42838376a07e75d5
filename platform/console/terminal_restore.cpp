#include "platform/console/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace ledgra::terminal_restore {
namespace {

// State the signal handlers read: plain data, written with the signals
// blocked.
constexpr size_t kMaxLeaveBytes = 512;
char gLeaveBytes[kMaxLeaveBytes];
size_t gLeaveLength = 0;
int gFd = -1;
termios gShellMode{};
void (*gLeave)() = nullptr;

volatile sig_atomic_t gArmed = 0;
volatile sig_atomic_t gResized = 0;
volatile sig_atomic_t gContinued = 0;
volatile sig_atomic_t gStopRequested = 0;
bool gCatchesStop = false;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};
struct sigaction gPrevious[NSIG];
std::terminate_handler gPreviousTerminate = nullptr;

// Blocks every signal the handlers watch for the lifetime of the guard.
class SignalBlock {
 public:
  SignalBlock() {
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &saved_);
  }
  ~SignalBlock() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
  SignalBlock(const SignalBlock&) = delete;
  SignalBlock& operator=(const SignalBlock&) = delete;

 private:
  sigset_t saved_;
};

void writeAll(int fd, const char* bytes, size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<size_t>(written);
  }
}

// The async-signal-safe restore: the bytes, then the modes.
void leaveFromSignal() {
  writeAll(gFd, gLeaveBytes, gLeaveLength);
  tcsetattr(gFd, TCSADRAIN, &gShellMode);
}

// Restores, puts back the action the program had before, and lets the
// signal take it.
void onEndingSignal(int signal) {
  const int savedErrno = errno;
  if (gArmed) {
    gArmed = 0;
    leaveFromSignal();
  }
  sigaction(signal, &gPrevious[signal], nullptr);
  raise(signal);  // delivered when this handler returns
  errno = savedErrno;
}

void installStopHandler();

// Ctrl+Z while the program holds the terminal: the console stops the
// program at its next wait, after handing the terminal back properly.
// Otherwise (a child has the terminal) the program stops at once.
void onStop(int) {
  const int savedErrno = errno;
  if (gArmed) {
    gStopRequested = 1;
  } else {
    stopProcess();
  }
  errno = savedErrno;
}

void installStopHandler() {
  struct sigaction action{};
  action.sa_handler = onStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &action, nullptr);
}

void onContinue(int) { gContinued = 1; }
void onResize(int) { gResized = 1; }

void onTerminate() {
  restoreNow();
  if (gPreviousTerminate) gPreviousTerminate();
  std::abort();
}

void onExit() { restoreNow(); }

// Catches `signal` unless the program was started with it ignored.
void catchSignal(int signal, void (*handler)(int), int flags) {
  struct sigaction current{};
  sigaction(signal, nullptr, &current);
  if (current.sa_handler == SIG_IGN) return;
  gPrevious[signal] = current;
  struct sigaction action{};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void installHooks() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (const int signal : kEndingSignals) catchSignal(signal, onEndingSignal, 0);
  catchSignal(SIGTSTP, onStop, SA_RESTART);
  struct sigaction stop{};
  sigaction(SIGTSTP, nullptr, &stop);
  gCatchesStop = stop.sa_handler == onStop;
  catchSignal(SIGCONT, onContinue, SA_RESTART);
  catchSignal(SIGWINCH, onResize, SA_RESTART);
  gPreviousTerminate = std::set_terminate(onTerminate);
  std::atexit(onExit);
}

void configure(const Modes& modes, void (*leave)()) {
  SignalBlock block;
  gFd = modes.fd;
  gShellMode = modes.shellMode;
  gLeave = leave;
  gLeaveLength = 0;
  setLeaveBytes(modes.leaveBytes);
}

void setLeaveBytes(const std::string& leaveBytes) {
  SignalBlock block;
  gLeaveLength = std::min(leaveBytes.size(), kMaxLeaveBytes);
  std::memcpy(gLeaveBytes, leaveBytes.data(), gLeaveLength);
}

void setArmed(bool armed) { gArmed = armed ? 1 : 0; }

bool armed() { return gArmed != 0; }

void restoreNow() noexcept {
  SignalBlock block;  // a signal meanwhile finds the terminal restored
  if (!gArmed) return;
  gArmed = 0;
  if (gLeave) gLeave();
}

bool takeResized() {
  const bool resized = gResized != 0;
  gResized = 0;
  return resized;
}

bool takeStopRequest() {
  const bool requested = gStopRequested != 0;
  gStopRequested = 0;
  return requested;
}

void stopProcess() {
  struct sigaction stop{};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, nullptr);
  raise(SIGTSTP);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);  // inside the handler the stop happens here
  if (gCatchesStop) installStopHandler();
}

bool takeContinued() {
  const bool continued = gContinued != 0;
  gContinued = 0;
  return continued;
}

}  // namespace ledgra::terminal_restore
