#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/console/key_decoder.h"

namespace ledgra {

// The bytes the terminal sends, read from its file descriptor without ever
// blocking longer than asked.
class TerminalInput : public TimedByteSource {
 public:
  explicit TerminalInput(int fd) : fd_(fd) {}

  int nextByte(int timeoutMs) override;

  // Waits up to `timeoutMs` for input; returns early when a signal arrives.
  void waitForInput(int timeoutMs);

  // The terminal has gone (hang-up, end of input or a read error).
  bool hungUp() const { return hungUp_; }

 private:
  // Reads what is waiting, after up to `timeoutMs`; false when nothing came.
  bool fill(int timeoutMs, bool retryOnSignal);

  int fd_;
  bool hungUp_ = false;
  uint8_t buffer_[4096];
  size_t start_ = 0;
  size_t end_ = 0;
};

}  // namespace ledgra
