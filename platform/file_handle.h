#pragma once

#include <string>

namespace ledgra {

// Owns a POSIX file descriptor; standard streams are wrapped without being
// owned, so closing them is left to the process.
class FileHandle {
 public:
  FileHandle() = default;
  FileHandle(int fd, bool owned) : fd_(fd), owned_(owned) {}
  FileHandle(FileHandle&& other) noexcept;
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();

  int fd() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }
  // Closes an owned descriptor and reports the close's errno (0 when fine).
  int close();

 private:
  int fd_ = -1;
  bool owned_ = false;
};

// Opens `name` for reading; a directory counts as a file that cannot be
// opened. Throws RuntimeError with the DOS number on failure.
FileHandle openForReading(const std::string& name);

// Creates `name` anew (an existing file is replaced) for writing.
FileHandle createForWriting(const std::string& name);

}  // namespace ledgra
