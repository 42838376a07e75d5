/*
 * Moves, closes and opens file descriptors so that an owned one is closed once. A move leaves -1
 * in the source, which makes its later close() do nothing.
 */
#include "platform/file_handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/runtime_error.h"

namespace ledgra {

FileHandle::FileHandle(FileHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), owned_(other.owned_) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    // The descriptor held so far is closed first, or it would leak; its close error is dropped.
    close();
    fd_ = std::exchange(other.fd_, -1);
    owned_ = other.owned_;
  }
  return *this;
}

FileHandle::~FileHandle() { close(); }

int FileHandle::close() {
  int err = 0;
  if (fd_ >= 0 && owned_ && ::close(fd_) != 0) err = errno;
  fd_ = -1;
  return err;
}

FileHandle openForReading(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throwOpenError(errno, name);
  FileHandle handle(fd, true);
  struct stat info {};
  if (::fstat(fd, &info) != 0) throwFileError(errno, name);
  // Opening a directory read-only succeeds on POSIX systems, so it has to be turned away here; the
  // handle closes the descriptor during the throw.
  if (S_ISDIR(info.st_mode)) throwFileError(EISDIR, name);
  return handle;
}

FileHandle createForWriting(const std::string& name) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throwOpenError(errno, name, true);
  return FileHandle(fd, true);
}

}  // namespace ledgra
