#include "platform/console/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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

// Lock-free atomics are safe in signal handlers; exchange takes a flag
// without losing a signal that sets it meanwhile.
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> gArmed = false;
std::atomic<bool> gResized = false;
std::atomic<bool> gContinued = false;
std::atomic<bool> gStopRequested = false;
bool gCatchesStop = false;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};
struct sigaction gPrevious[NSIG];
std::terminate_handler gPreviousTerminate = nullptr;

// Blocks all signals for the lifetime of the guard.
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

// The async-signal-safe restore: the bytes, then the modes.
void leaveFromSignal() {
  writeAll(gFd, gLeaveBytes, gLeaveLength);
  tcsetattr(gFd, TCSADRAIN, &gShellMode);
}

// Restores, puts back the action the program had before, and lets the
// signal take it.
void onEndingSignal(int signal) {
  const int savedErrno = errno;
  if (gArmed.exchange(false)) leaveFromSignal();
  sigaction(signal, &gPrevious[signal], nullptr);
  raise(signal);  // delivered when this handler returns
  errno = savedErrno;
}

void setHandler(int signal, void (*handler)(int), int flags) {
  struct sigaction action{};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

// Ctrl+Z while the program holds the terminal: the console stops the
// program at its next wait, after handing the terminal back properly.
// Otherwise (a child has the terminal) the program stops at once.
void onStop(int) {
  const int savedErrno = errno;
  if (gArmed) {
    gStopRequested = true;
  } else {
    stopProcess();
  }
  errno = savedErrno;
}

void onContinue(int) { gContinued = true; }
void onResize(int) { gResized = true; }

void onTerminate() {
  restoreNow();
  if (gPreviousTerminate) gPreviousTerminate();
  std::abort();
}

void onExit() { restoreNow(); }

// Catches `signal` unless the program was started with it ignored; true
// when caught.
bool catchSignal(int signal, void (*handler)(int), int flags) {
  struct sigaction current{};
  sigaction(signal, nullptr, &current);
  if (current.sa_handler == SIG_IGN) return false;
  gPrevious[signal] = current;
  setHandler(signal, handler, flags);
  return true;
}

}  // namespace

void writeAll(int fd, const char* bytes, size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<size_t>(written);
  }
}

void installHooks() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (const int signal : kEndingSignals) catchSignal(signal, onEndingSignal, 0);
  gCatchesStop = catchSignal(SIGTSTP, onStop, SA_RESTART);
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

void setArmed(bool armed) { gArmed = armed; }

bool armed() { return gArmed; }

void restoreNow() noexcept {
  SignalBlock block;  // a signal meanwhile finds the terminal restored
  if (gArmed.exchange(false) && gLeave) gLeave();
}

bool takeResized() { return gResized.exchange(false); }

bool takeStopRequest() { return gStopRequested.exchange(false); }

void stopProcess() {
  setHandler(SIGTSTP, SIG_DFL, 0);
  raise(SIGTSTP);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);  // inside the handler the stop happens here
  if (gCatchesStop) setHandler(SIGTSTP, onStop, SA_RESTART);
}

bool takeContinued() { return gContinued.exchange(false); }

}  // namespace ledgra::terminal_restore
