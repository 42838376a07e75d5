/*
 * Takes the running executable's directory from the /proc/self/exe link, or the current directory
 * when that fails.
 */
#include "platform/program_path.h"

#include <filesystem>
#include <system_error>

namespace ledgra {

std::string programDirectory() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "./";
  std::string dir = exe.parent_path().string();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace ledgra
