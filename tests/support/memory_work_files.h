/*
 * Keeps work files in byte vectors so that tests can run without a disk, count the calls and make
 * a chosen one fail. The counters and failure settings live in MemoryWorkFiles and are shared by
 * all files it creates. It must therefore outlive them, as each file's destructor still updates
 * `open`.
 */
#pragma once

#include <cstring>
#include <memory>
#include <vector>

#include "tools/sort/work_file.h"

namespace ledgra::testing {

// Work files in memory that count what happens to them and fail on demand.
struct MemoryWorkFiles : WorkFileSystem {
  bool failCreate = false;
  int failWriteAt = 0;  // the n-th write (from 1) stores nothing; 0: none
  int failReadAt = 0;
  int created = 0;
  int open = 0;
  int writes = 0;
  int reads = 0;

  class File : public WorkFile {
   public:
    explicit File(MemoryWorkFiles& files) : files_(files) { ++files_.open; }
    ~File() override { --files_.open; }
    bool write(uint64_t offset, std::span<const uint8_t> bytes) override {
      // The count goes up before the comparison, so failWriteAt = 2 fails the second write only,
      // counted over all files. 0 never matches because the first count is 1.
      if (++files_.writes == files_.failWriteAt) return false;
      // A write beyond the end extends the file, and a gap before the offset is filled with zeros.
      if (bytes_.size() < offset + bytes.size()) bytes_.resize(offset + bytes.size());
      std::memcpy(bytes_.data() + offset, bytes.data(), bytes.size());
      return true;
    }
    bool read(uint64_t offset, std::span<uint8_t> bytes) override {
      // A read that reaches past the stored bytes fails as a whole and leaves the caller's buffer
      // unchanged.
      if (++files_.reads == files_.failReadAt || offset + bytes.size() > bytes_.size()) return false;
      std::memcpy(bytes.data(), bytes_.data() + offset, bytes.size());
      return true;
    }

   private:
    MemoryWorkFiles& files_;
    std::vector<uint8_t> bytes_;
  };

  std::unique_ptr<WorkFile> create() override {
    if (failCreate) return nullptr;
    ++created;
    return std::make_unique<File>(*this);
  }
};

}  // namespace ledgra::testing
