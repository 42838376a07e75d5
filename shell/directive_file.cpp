/*
 * Reads, writes and moves directive files, handling a record as one block of bytes in memory.
 * Reading reports its outcome in the returned struct, while writing and moving raise a run-time
 * error. A move falls back on writing the record again when a rename cannot cross file systems.
 */
#include "shell/directive_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/file_handle.h"
#include "platform/runtime_error.h"

namespace ledgra {
namespace {

// Follows symbolic links and lets through whatever is not a directory, a device included; a stat
// that fails for a reason other than absence also gives false.
bool isFile(const std::string& name) {
  struct stat info {};
  return ::stat(name.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

// Reads up to `size` bytes; the DOS number of a failure, 0 when fine.
int readBytes(int fd, RecordBytes& bytes, size_t size) {
  bytes.resize(size);
  size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(fd, bytes.data() + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return dosErrorFromErrno(errno);
    if (got == 0) return kReadError;  // shorter than the record
    done += static_cast<size_t>(got);
  }
  // A longer file is no record of this size either.
  char extra = 0;
  // Reading one byte past the record tells an exact fit from a longer file: for a size of 100, a
  // 101-byte file yields a byte here and is refused.
  ssize_t more = 0;
  do {
    more = ::read(fd, &extra, 1);
  } while (more < 0 && errno == EINTR);
  if (more < 0) return dosErrorFromErrno(errno);
  return more == 0 ? 0 : kReadError;
}

}  // namespace

LoadedDirective readDirectiveFile(const std::string& name, size_t size) {
  LoadedDirective loaded;
  if (!isFile(name)) return loaded;
  // Set before the attempt, so that both a result number and a caught error leave it standing.
  loaded.status = LoadedDirective::Status::kUnreadable;
  try {
    const FileHandle file = openForReading(name);
    loaded.ioError = readBytes(file.fd(), loaded.bytes, size);
  } catch (const RuntimeError& error) {
    loaded.ioError = error.number();
  }
  if (loaded.ioError == 0) loaded.status = LoadedDirective::Status::kLoaded;
  return loaded;
}

void writeDirectiveFile(const std::string& name, const RecordBytes& bytes) {
  FileHandle file = createForWriting(name);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(file.fd(), bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) throwFileError(errno, name, true);
    done += static_cast<size_t>(put);
  }
  // Closed by hand because a write failure can show up as late as the close.
  if (const int err = file.close(); err != 0) throwFileError(err, name, true);
}

void moveDirectiveFile(const std::string& from, const std::string& to, const RecordBytes& bytes) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return;
  if (errno != EXDEV) throwFileError(errno, to, true);
  // Another file system: the record is written there and the first copy
  // removed, which ends the same way.
  writeDirectiveFile(to, bytes);
  if (::unlink(from.c_str()) != 0) throwFileError(errno, from, true);
}

std::optional<std::string> recordFileName(const std::string& name) {
  if (name.size() <= static_cast<size_t>(kNameCapacity)) return name;
  std::error_code error;
  const std::string relative = std::filesystem::relative(name, error).string();
  if (error || relative.empty() || relative.size() > static_cast<size_t>(kNameCapacity)) return std::nullopt;
  return relative;
}

}  // namespace ledgra
