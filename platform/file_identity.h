#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace ledgra {

// The device and inode of a regular file: two names with the same identity
// are one file, whatever path, "./" prefix, symbolic or hard link leads to it.
struct FileIdentity {
  dev_t device;
  ino_t inode;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the regular file that `name` leads to (through symbolic
// links), or of the one open on descriptor `fd`. Nothing for a name that
// does not exist and for anything but a regular file: a device, a pipe or a
// terminal is never "the same file" as another, as writing to it cannot
// empty an input.
std::optional<FileIdentity> regularFileIdentity(const std::string& name);
std::optional<FileIdentity> regularFileIdentity(int fd);

// True when `a` and `b` name one and the same regular file.
bool sameRegularFile(const std::string& a, const std::string& b);

}  // namespace ledgra
