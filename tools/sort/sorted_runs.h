#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "tools/sort/line_merge.h"
#include "tools/sort/sort_engine.h"
#include "tools/sort/work_file.h"

namespace ledgra {

// A sorted run of lines in a work file: bytes [begin, end), each line as
// its length (seven bits a byte, low bits first, the high bit saying that
// more follow) and its characters.
struct SortedRun {
  uint64_t begin = 0;
  uint64_t end = 0;
};

// Appends one run to a work file through a buffer.
class RunWriter {
 public:
  RunWriter(WorkFile& file, uint64_t begin, size_t bufferBytes);
  // False once a write has failed.
  bool add(std::string_view line);
  // Writes what is buffered; the run, or nothing after a failure.
  std::optional<SortedRun> finish();

 private:
  bool flush();

  WorkFile& file_;
  SortedRun run_;
  std::vector<uint8_t> buffer_;
  size_t used_ = 0;
  bool failed_ = false;
};

// Reads a run back through a buffer of its own, as a merge source. A read
// that fails ends the source and sets `failure` to SortReadError.
class RunReader : public LineSource {
 public:
  RunReader(const LineOrder& order, WorkFile& file, SortedRun run, size_t bufferBytes, SortResult& failure);
  bool advance() override;

 private:
  bool refill(size_t needed);

  const LineOrder& order_;
  WorkFile& file_;
  uint64_t next_;  // file offset of the first byte not yet in the buffer
  uint64_t end_;
  std::vector<uint8_t> buffer_;
  size_t pos_ = 0;
  size_t filled_ = 0;
  SortResult& failure_;
};

// Writes the merge of `sources` as one run at `begin`; nothing when a read
// or a write failed (then `failure` says which).
std::optional<SortedRun> writeMergedRun(const LineOrder& order, std::vector<std::unique_ptr<LineSource>> sources,
                                        WorkFile& file, uint64_t begin, size_t bufferBytes, SortResult& failure);

}  // namespace ledgra
