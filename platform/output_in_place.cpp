#include "platform/output_in_place.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <iterator>
#include <mutex>

#include "platform/runtime_error.h"

namespace ledgra {
namespace {

// The outputs that still hold their old first byte, for the signal handler:
// lock-free atomics are safe there, and exchange takes each file once.
static_assert(std::atomic<int>::is_always_lock_free);
constexpr int kNoFile = -1;
std::atomic<int> gLeftFiles[8] = {kNoFile, kNoFile, kNoFile, kNoFile, kNoFile, kNoFile, kNoFile, kNoFile};

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction gPrevious[std::size(kEndingSignals)];

// Empties every output still holding its old byte, puts back the action the
// program had before, and lets the signal take it.
extern "C" void emptyLeftFilesAndEnd(int signal) {
  const int savedErrno = errno;
  for (std::atomic<int>& slot : gLeftFiles)
    if (const int fd = slot.exchange(kNoFile); fd != kNoFile) (void)::ftruncate(fd, 0);
  for (size_t i = 0; i < std::size(kEndingSignals); ++i)
    if (kEndingSignals[i] == signal) ::sigaction(signal, &gPrevious[i], nullptr);
  ::raise(signal);  // delivered when this handler returns
  errno = savedErrno;
}

// Catches the ending signals once, except those the program was started
// with ignored.
void catchEndingSignals() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
      struct sigaction current {};
      ::sigaction(kEndingSignals[i], nullptr, &current);
      if (current.sa_handler == SIG_IGN) continue;
      gPrevious[i] = current;
      struct sigaction action {};
      action.sa_handler = emptyLeftFilesAndEnd;
      sigemptyset(&action.sa_mask);
      ::sigaction(kEndingSignals[i], &action, nullptr);
    }
  });
}

bool holdInSlot(int fd) {
  for (std::atomic<int>& slot : gLeftFiles) {
    int expected = kNoFile;
    if (slot.compare_exchange_strong(expected, fd)) return true;
  }
  return false;
}

void releaseSlot(int fd) {
  for (std::atomic<int>& slot : gLeftFiles) {
    int expected = fd;
    if (slot.compare_exchange_strong(expected, kNoFile)) return;
  }
}

}  // namespace

FileHandle openForWritingOver(const std::string& name, bool& firstByteLeft) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) throwOpenError(errno, name, true);
  FileHandle handle(fd, true);
  firstByteLeft = false;
  struct stat info {};
  if (::fstat(fd, &info) != 0) throwOpenError(errno, name, true);
  if (!S_ISREG(info.st_mode) || info.st_size == 0) return handle;
  if (info.st_size == 1 || ::ftruncate(fd, 1) == 0) {
    firstByteLeft = true;
    return handle;
  }
  // A file that cannot keep one byte is cut to nothing as usual.
  if (::ftruncate(fd, 0) != 0) throwOpenError(errno, name, true);
  return handle;
}

LeftFirstByte::LeftFirstByte(int fd) : fd_(fd) {
  catchEndingSignals();
  if (holdInSlot(fd)) return;
  // More outputs at once than the handler keeps: this one is cut to nothing.
  (void)::ftruncate(fd, 0);
  fd_ = kNoFile;
}

LeftFirstByte::~LeftFirstByte() { (void)empty(); }

void LeftFirstByte::writtenOver() {
  if (fd_ == kNoFile) return;
  releaseSlot(fd_);
  fd_ = kNoFile;
}

int LeftFirstByte::empty() {
  if (fd_ == kNoFile) return 0;
  // Emptied before the handler lets go of it, so that no signal falls between.
  const int result = ::ftruncate(fd_, 0) == 0 ? 0 : errno;
  releaseSlot(fd_);
  fd_ = kNoFile;
  return result;
}

}  // namespace ledgra
