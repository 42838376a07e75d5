/*
 * Compares files by the device and inode that the system reports, not by their names, and gives no
 * identity when the query fails or finds anything but a regular file.
 */
#include "platform/file_identity.h"

#include <sys/stat.h>

namespace ledgra {
namespace {

std::optional<FileIdentity> identityOf(const struct stat& info) {
  if (!S_ISREG(info.st_mode)) return std::nullopt;
  return FileIdentity{info.st_dev, info.st_ino};
}

}  // namespace

std::optional<FileIdentity> regularFileIdentity(const std::string& name) {
  struct stat info {};
  if (name.empty() || ::stat(name.c_str(), &info) != 0) return std::nullopt;
  return identityOf(info);
}

std::optional<FileIdentity> regularFileIdentity(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return std::nullopt;
  return identityOf(info);
}

bool sameRegularFile(const std::string& a, const std::string& b) {
  const auto identity = regularFileIdentity(a);
  // Two empty results would compare equal, so the first must hold an identity.
  return identity && identity == regularFileIdentity(b);
}

}  // namespace ledgra
