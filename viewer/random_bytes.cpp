#include "viewer/random_bytes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/runtime_error.h"

namespace ledgra {
namespace {

// Reads with pread, so that no file position is shared between the parts
// of the viewer that read.
class PositionedFile final : public RandomBytes {
 public:
  PositionedFile(FileHandle handle, std::string name) : handle_(std::move(handle)), name_(std::move(name)) {}

  size_t readAt(uint64_t offset, char* buffer, size_t size) override {
    size_t done = 0;
    while (done < size) {
      const ssize_t got = ::pread(handle_.fd(), buffer + done, size - done, static_cast<off_t>(offset + done));
      if (got == 0) break;
      if (got < 0) {
        if (errno == EINTR) continue;
        throwFileError(errno, name_);
      }
      done += static_cast<size_t>(got);
    }
    return done;
  }

 private:
  FileHandle handle_;
  std::string name_;
};

// Bytes in memory; a stream behind them (a pipe) is read on when a read
// reaches the end of what has come so far.
class SpooledBytes final : public RandomBytes {
 public:
  explicit SpooledBytes(std::string bytes) : bytes_(std::move(bytes)) {}
  SpooledBytes(FileHandle handle, std::string name) : handle_(std::move(handle)), name_(std::move(name)) {}

  size_t readAt(uint64_t offset, char* buffer, size_t size) override {
    while (handle_.isOpen() && bytes_.size() <= offset) readMore();
    if (offset >= bytes_.size()) return 0;
    const size_t count = std::min<uint64_t>(size, bytes_.size() - offset);
    std::memcpy(buffer, bytes_.data() + offset, count);
    return count;
  }

 private:
  static constexpr size_t kChunk = 1 << 16;

  void readMore() {
    const size_t had = bytes_.size();
    bytes_.resize(had + kChunk);
    for (;;) {
      const ssize_t got = ::read(handle_.fd(), bytes_.data() + had, kChunk);
      if (got >= 0) {
        bytes_.resize(had + static_cast<size_t>(got));
        if (got == 0) handle_ = FileHandle();  // the end: nothing more to read
        return;
      }
      if (errno != EINTR) {
        bytes_.resize(had);
        throwFileError(errno, name_);
      }
    }
  }

  std::string bytes_;
  FileHandle handle_;
  std::string name_;
};

}  // namespace

std::unique_ptr<RandomBytes> fileBytes(FileHandle handle, std::string name) {
  struct stat info {};
  const bool seekable = ::fstat(handle.fd(), &info) == 0 && (S_ISREG(info.st_mode) || S_ISBLK(info.st_mode));
  if (seekable) return std::make_unique<PositionedFile>(std::move(handle), std::move(name));
  return std::make_unique<SpooledBytes>(std::move(handle), std::move(name));
}

std::unique_ptr<RandomBytes> memoryBytes(std::string bytes) { return std::make_unique<SpooledBytes>(std::move(bytes)); }

}  // namespace ledgra
