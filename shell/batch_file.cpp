#include "shell/batch_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/runtime_error.h"
#include "platform/shell_quote.h"

namespace ledgra {
namespace {

constexpr char kEndOfFileMark = '\x1A';
constexpr off_t kMarkSearchBytes = 128;

// Cuts the file at the first Ctrl+Z of its last 128 bytes.
void removeEndOfFileMark(int fd, const std::string& name) {
  const off_t size = ::lseek(fd, 0, SEEK_END);
  if (size < 0) throwFileError(errno, name);
  const off_t start = std::max<off_t>(0, size - kMarkSearchBytes);
  std::vector<char> tail(static_cast<size_t>(size - start));
  const ssize_t got = ::pread(fd, tail.data(), tail.size(), start);
  if (got < 0) throwFileError(errno, name);
  const auto mark = std::find(tail.begin(), tail.begin() + got, kEndOfFileMark);
  if (mark == tail.begin() + got) return;
  if (::ftruncate(fd, start + (mark - tail.begin())) != 0) throwFileError(errno, name, true);
}

// Where the directory part of a name ends and where its extension begins.
size_t baseStart(const std::string& name) {
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

std::string withoutExtension(const std::string& name) {
  const size_t dot = name.rfind('.');
  // A dot that begins the base name (".profile") starts no extension.
  if (dot == std::string::npos || dot <= baseStart(name)) return name;
  return name.substr(0, dot);
}

// Anything of that name, a directory or a dangling link included, takes the
// name: the directive file could not be renamed onto it.
bool nameTaken(const std::string& name) {
  struct stat info {};
  return ::lstat(name.c_str(), &info) == 0;
}

}  // namespace

void BatchFile::open(const std::string& name) {
  close();
  int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC);
  created_ = fd < 0;
  if (fd < 0) fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) throwOpenError(errno, name, true);
  FileHandle handle(fd, true);
  removeEndOfFileMark(fd, name);
  if (::lseek(fd, 0, SEEK_END) < 0) throwFileError(errno, name);
  handle_ = std::move(handle);
  name_ = name;
}

void BatchFile::writeLine(std::string_view line) {
  if (!isOpen()) throw RuntimeError(kFileNotOpen, "file not open: " + name_);
  std::string bytes(line);
  bytes += '\n';
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(handle_.fd(), bytes.data() + done, bytes.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      throwFileError(errno, name_, true);
    }
    done += static_cast<size_t>(put);
  }
}

void BatchFile::close() {
  if (!isOpen()) return;
  const int err = handle_.close();
  if (err != 0) throwFileError(err, name_, true);
}

std::vector<std::string> batchScriptHeader(const std::string& dir) {
  return {"#!/bin/sh", "set -e", "cd " + quoteForShell(dir)};
}

std::string batchNameFor(const std::string& picked) { return withoutExtension(picked) + ".BAT"; }

std::string makeBatchDirectiveName(const std::string& batchName, const std::string& ext) {
  const std::string stem = withoutExtension(batchName) + ext;
  for (int n = 1;; ++n) {
    std::string name = stem + std::to_string(n);
    if (!nameTaken(name)) return name;
  }
}

}  // namespace ledgra
