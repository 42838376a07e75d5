#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/sort/line_merge.h"
#include "tools/sort/line_order.h"
#include "tools/sort/sort_engine.h"
#include "tools/sort/sort_settings.h"
#include "tools/sort/sorted_runs.h"
#include "tools/sort/work_file.h"
#include "tools/sort/worker_threads.h"

namespace ledgra {

// Lines held in memory in blocks, with an entry per line that the sort
// moves: the line's place, length and leading key.
class LineBatch {
 public:
  struct Entry {
    uint64_t key;
    const char* text;
    size_t length;
  };
  // Memory a line costs besides its characters: its entry, and room for
  // another while the entries are sorted.
  static constexpr size_t kLineCost = 2 * sizeof(Entry);

  explicit LineBatch(size_t budget) : budget_(budget) {}
  // Room for a line of `length` characters; a batch always takes one line.
  bool fits(size_t length) const { return entries_.empty() || used_ + length + kLineCost <= budget_; }
  void add(std::string_view line, uint64_t key);
  bool empty() const { return entries_.empty(); }
  std::vector<Entry>& entries() { return entries_; }
  // Forgets the lines, keeping the memory for the next fill.
  void clear();
  // Forgets the lines and gives the memory back.
  void release();

 private:
  struct Block {
    std::unique_ptr<char[]> bytes;
    size_t size;
  };
  static constexpr size_t kBlockBytes = size_t{1} << 20;
  void nextBlock(size_t length);

  size_t budget_;
  std::vector<Block> blocks_;
  size_t current_ = 0;
  size_t blockUsed_ = 0;
  size_t used_ = 0;
  std::vector<Entry> entries_;
};

// A stable sort of any number of lines in bounded memory. Lines are held
// in a batch; a full batch is sorted (in parts on several threads, while
// the next batch fills) and written as a sorted run to a work file. At the
// end the runs and the last batch are merged, first in passes of as many
// runs as memory allows when there are more. Lines that the order leaves
// equal come out in input order.
class ExternalSort {
 public:
  ExternalSort(const LineOrder& order, const SortToolSettings& settings, WorkFileSystem& workFiles);
  ~ExternalSort();
  ExternalSort(const ExternalSort&) = delete;
  ExternalSort& operator=(const ExternalSort&) = delete;

  // Takes the next input line; false once the sort has failed.
  bool add(std::string_view line);
  // After the last line: sorts what is held and prepares the merge.
  SortResult finish();
  // The next line in sorted order, valid until the next call; false at
  // the end or after a failure.
  bool next(std::string_view& line);
  // SortOk, or the work-file failure (create, write, read) that ended it.
  SortResult result() const { return result_; }

 private:
  struct Part {
    size_t first, end;
  };
  // The batch sorted in parts, one a thread; the parts in input order.
  std::vector<Part> sortBatch(LineBatch& batch);
  std::vector<std::unique_ptr<LineSource>> batchSources(LineBatch& batch, const std::vector<Part>& parts);
  void spill();
  void writeBatch(LineBatch& batch, SortResult& failure, std::vector<SortedRun>& runs, uint64_t& end);
  bool mergeRunsDown(size_t fanIn, size_t bufferBytes);
  std::vector<std::unique_ptr<LineSource>> runSources(size_t first, size_t end, size_t bufferBytes);

  const LineOrder& order_;
  WorkFileSystem& workFiles_;
  unsigned threads_;
  size_t batchBudget_;
  LineBatch batches_[2];
  int filling_ = 0;
  BackgroundWork background_;
  SortResult backgroundResult_ = SortOk;
  std::unique_ptr<WorkFile> workFile_;
  uint64_t workFileEnd_ = 0;
  std::vector<SortedRun> runs_;
  SortResult result_ = SortOk;
  std::optional<LineMerge> merge_;
};

}  // namespace ledgra
