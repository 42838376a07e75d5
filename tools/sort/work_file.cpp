#include "tools/sort/work_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/file_handle.h"
#include "tools/sort/termination_signals.h"

namespace ledgra {
namespace {

class DescriptorWorkFile : public WorkFile {
 public:
  explicit DescriptorWorkFile(FileHandle handle) : handle_(std::move(handle)) {}
  bool write(uint64_t offset, std::span<const uint8_t> bytes) override {
    while (!bytes.empty()) {
      const ssize_t done = ::pwrite(handle_.fd(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) return false;
      bytes = bytes.subspan(static_cast<size_t>(done));
      offset += static_cast<uint64_t>(done);
    }
    return true;
  }

  bool read(uint64_t offset, std::span<uint8_t> bytes) override {
    while (!bytes.empty()) {
      const ssize_t done = ::pread(handle_.fd(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) return false;
      bytes = bytes.subspan(static_cast<size_t>(done));
      offset += static_cast<uint64_t>(done);
    }
    return true;
  }

 private:
  FileHandle handle_;
};

constexpr int kNameAttempts = 100;

FileHandle createUnnamed(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
  return FileHandle(fd, fd >= 0);
}

// "SOWRK.$$$" in `directory`; when that is taken, a name beside it that
// holds the process number and the attempt.
std::string workFileName(const std::string& directory, int attempt) {
  std::string name = directory;
  name.append("/").append(kWorkFileName);
  if (attempt > 0) name.append(".").append(std::to_string(::getpid())).append("-").append(std::to_string(attempt));
  return name;
}

// Creates a file under a name nobody else holds and removes the name again.
FileHandle createAndUnlink(const std::string& directory) {
  const TerminationSignalsHeld held;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = workFileName(directory, attempt);
    const int fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return {};
    }
    FileHandle handle(fd, true);
    // Where the name of an open file cannot be removed, there is no work
    // file: a name must not outlive its sort.
    if (::unlink(name.c_str()) != 0) {
      handle.close();
      ::unlink(name.c_str());
      return {};
    }
    return handle;
  }
  return {};
}

}  // namespace

std::unique_ptr<WorkFile> DirectoryWorkFiles::create() {
  FileHandle handle;
  if (allowUnnamed_) handle = createUnnamed(directory_);
  if (!handle.isOpen()) handle = createAndUnlink(directory_);
  if (!handle.isOpen()) return nullptr;
  return std::make_unique<DescriptorWorkFile>(std::move(handle));
}

WorkFileSystem& sortWorkFiles() {
  static DirectoryWorkFiles workFiles([] {
    const char* temporary = std::getenv("TMPDIR");
    return std::string(temporary && *temporary ? temporary : ".");
  }());
  return workFiles;
}

}  // namespace ledgra
