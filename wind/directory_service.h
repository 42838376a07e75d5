#pragma once

#include <functional>
#include <string>

namespace ledgra {

// One name a directory search found.
struct DirectoryEntry {
  std::string name;
  bool isDirectory = false;
};

// What the file picker asks of the file system, behind an interface so that
// tests can point it at a tree of their own.
class DirectoryService {
 public:
  // Answers false from a visit to end the search early.
  using Visit = std::function<bool(const DirectoryEntry&)>;

  virtual ~DirectoryService() = default;
  // The process's current directory, absolute; "/" when it is unknown.
  virtual std::string currentDirectory() const = 0;
  // The user's home directory: $HOME when it is an absolute path, else the
  // user's passwd entry; "" when neither gives one.
  virtual std::string homeDirectory() const = 0;
  // Visits "." and ".." and then every entry of `dir` in the file system's
  // order; a symbolic link to a directory counts as a directory. False,
  // without a visit, when the directory cannot be read.
  virtual bool forEachEntry(const std::string& dir, const Visit& visit) const = 0;
};

// The real file system.
const DirectoryService& diskDirectories();

}  // namespace ledgra
