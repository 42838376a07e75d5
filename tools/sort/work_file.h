#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace ledgra {

// The name the sort's work file has wherever it needs one.
inline constexpr const char* kWorkFileName = "SOWRK.$$$";

// A scratch file of fixed-size pages that exists only while one sort runs.
// Destroying it closes and removes it.
class WorkFile {
 public:
  virtual ~WorkFile() = default;
  // Stores all of `bytes` at `offset`; false when it could not.
  virtual bool write(uint64_t offset, std::span<const uint8_t> bytes) = 0;
  // Fills all of `bytes` from `offset`; false when it could not.
  virtual bool read(uint64_t offset, std::span<uint8_t> bytes) = 0;
};

// Makes work files; tests put a file system in memory in its place.
class WorkFileSystem {
 public:
  virtual ~WorkFileSystem() = default;
  // A new, empty work file, or nullptr when none can be created.
  virtual std::unique_ptr<WorkFile> create() = 0;
};

// Work files in a directory. Each is an unnamed file there where the file
// system allows it; otherwise it is created under kWorkFileName (or, when
// that name is taken, a longer unique one) and its name is removed at once,
// with the termination signals held back until then. So two sorts in one
// directory never share a file, and no work file outlives its sort, whether
// the sort ends, fails or is killed.
class DirectoryWorkFiles : public WorkFileSystem {
 public:
  explicit DirectoryWorkFiles(std::string directory = ".", bool allowUnnamed = true)
      : directory_(std::move(directory)), allowUnnamed_(allowUnnamed) {}

  std::unique_ptr<WorkFile> create() override;

 private:
  std::string directory_;
  bool allowUnnamed_;
};

// The work files of the sort: in $TMPDIR when it is set, else in the
// current directory.
WorkFileSystem& sortWorkFiles();

}  // namespace ledgra
