/*
 * Hands out terminal bytes one at a time from a buffer, which is refilled through poll and read
 * only once it is used up, and remembers when the terminal has gone so that later refills fail at
 * once.
 */
#include "platform/console/terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace ledgra {

int TerminalInput::nextByte(int timeoutMs) {
  // Bytes already buffered are still returned after a hang-up; -1 covers both a timeout and a
  // hang-up.
  if (start_ == end_ && !fill(timeoutMs, true)) return -1;
  return buffer_[start_++];
}

void TerminalInput::waitForInput(int timeoutMs) {
  if (start_ == end_) fill(timeoutMs, false);
}

bool TerminalInput::fill(int timeoutMs, bool retryOnSignal) {
  if (hungUp_) return false;
  using Clock = std::chrono::steady_clock;
  // Fixed once, so retries after signals share one time limit instead of each starting it afresh.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd terminal{fd_, POLLIN, 0};
    const int ready = poll(&terminal, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
    if (ready < 0) {
      if (errno == EINTR && retryOnSignal) continue;
      return false;
    }
    if (ready == 0) return false;
    if (!(terminal.revents & POLLIN)) {
      hungUp_ = true;  // POLLHUP or POLLERR without data
      return false;
    }
    const ssize_t got = read(fd_, buffer_, sizeof buffer_);
    if (got > 0) {
      start_ = 0;
      end_ = static_cast<size_t>(got);
      return true;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    hungUp_ = true;
    return false;
  }
}

}  // namespace ledgra
