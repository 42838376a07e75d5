#include "tools/sort/whole_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/device_output.h"
#include "platform/runtime_error.h"
#include "tools/sort/termination_signals.h"

namespace ledgra {
namespace {

constexpr int kNameAttempts = 100;

// The file a name leads to: a symbolic link is followed to its target.
std::string resolvedTarget(const std::string& name) {
  struct stat link {};
  if (::lstat(name.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return name;
  char* real = ::realpath(name.c_str(), nullptr);
  if (!real) return {};
  std::string target = real;
  std::free(real);
  return target;
}

}  // namespace

WholeOutput::WholeOutput(const std::string& name) : name_(name) {
  if (!openBeside(name)) writer_.emplace(createTextOutput(name));
}

bool WholeOutput::openBeside(const std::string& name) {
  if (name.empty() || isDeviceName(name)) return false;
  const std::string target = resolvedTarget(name);
  if (target.empty()) return false;
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) return false;
  if (exists) {
    // An output that could not be written in place is not replaced either.
    const int probe = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (probe < 0) throwOpenError(errno, name, true);
    ::close(probe);
  }
  std::string directory = std::filesystem::path(target).parent_path().string();
  if (directory.empty()) directory = ".";
  const int fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  if (exists) {
    // The owner first: a change of owner clears the set-id bits.
    if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
      // Another owner's file keeps only its permissions.
    }
    ::fchmod(fd, existing.st_mode & 07777);
  }
  unnamed_ = FileHandle(::dup(fd), true);
  writer_.emplace(fileSink(FileHandle(fd, true), name));
  target_ = target;
  directory_ = directory;
  return true;
}

void WholeOutput::commit() {
  writer_->close();
  if (target_.empty()) return;
  const std::string descriptor = "/proc/self/fd/" + std::to_string(unnamed_.fd());
  // A short name of its own, so that a long output name cannot make it too long.
  const std::string stem = directory_ + "/.zvsort." + std::to_string(::getpid()) + ".";
  // The name beside the output lives only until the rename.
  const TerminationSignalsHeld held;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string temporary = stem + std::to_string(attempt);
    // Through /proc where it is mounted, else by the descriptor itself
    // (which the system allows to privileged programs only).
    if (::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0 &&
        (errno != ENOENT || ::linkat(unnamed_.fd(), "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH) != 0)) {
      if (errno == EEXIST) continue;
      throwFileError(errno, name_, true);
    }
    if (::rename(temporary.c_str(), target_.c_str()) != 0) {
      const int error = errno;
      ::unlink(temporary.c_str());
      throwFileError(error, name_, true);
    }
    unnamed_.close();
    return;
  }
  throwFileError(EEXIST, name_, true);
}

}  // namespace ledgra
