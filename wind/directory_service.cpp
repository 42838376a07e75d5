/*
 * Answers directory questions from the real system through one shared object without state, taking
 * file system errors in an error_code so that they end in a fallback value and not an exception.
 */
#include "wind/directory_service.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace ledgra {
namespace {

class DiskDirectories final : public DirectoryService {
 public:
  std::string currentDirectory() const override {
    std::error_code error;
    const auto dir = std::filesystem::current_path(error);
    return error ? "/" : dir.string();
  }

  std::string homeDirectory() const override {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    const passwd* user = ::getpwuid(::getuid());
    if (user && user->pw_dir && user->pw_dir[0] == '/') return user->pw_dir;
    return "";
  }

  bool forEachEntry(const std::string& dir, const Visit& visit) const override {
    std::error_code error;
    std::filesystem::directory_iterator entries(dir, error);
    if (error) return false;
    // A visit that stops the search is still a success.
    if (!visit({".", true}) || !visit({"..", true})) return true;
    // An entry that fails to read ends the search with what it found so far.
    for (const std::filesystem::directory_iterator end; entries != end && !error; entries.increment(error)) {
      // Kept apart from error, so an entry whose type cannot be read is visited as a plain name
      // and does not end the search.
      std::error_code typeError;
      const bool isDirectory = entries->is_directory(typeError);
      if (!visit({entries->path().filename().string(), isDirectory})) break;
    }
    return true;
  }
};

}  // namespace

const DirectoryService& diskDirectories() {
  static const DiskDirectories disk;
  return disk;
}

}  // namespace ledgra
