#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "tools/sort/work_file.h"

namespace ledgra {

// How a sort ended; the numbers are what the sort tool reports and exits with.
enum SortResult : int {
  SortOk = 0,
  SortNoMemory = 3,        // the budget gives no page that holds one item
  SortBadItemLength = 8,   // item length below 2
  SortTooManyItems = 9,    // more than 32,767 items offered
  SortWriteError = 10,     // a page could not be written to the work file
  SortReadError = 11,      // a page could not be read from the work file
  SortCreateError = 12,    // the work file could not be created
};

inline constexpr size_t kDefaultSortMemory = 1'048'576;
inline constexpr int kMaxSortItems = 32'767;
inline constexpr int kWorkBlockBytes = 128;

// How a memory budget is cut into pages for items of one length.
struct SortSizing {
  int slots = 0;          // pages in memory, 3 to 11
  int blocksPerPage = 0;  // 128-byte blocks per page, at most 511
  int pageBytes = 0;      // at most 65,024
  int itemsPerPage = 0;
  bool operator==(const SortSizing&) const = default;
};

// The page layout for `itemLength` (2 or more) within `memoryBudget` bytes;
// nothing when a page cannot hold one item.
std::optional<SortSizing> sizeSortMemory(size_t memoryBudget, int itemLength);

// Sorts up to 32,767 fixed-length items, more than fit in memory: the items
// live in a few memory pages, and when they overflow, the whole item array
// becomes a paged virtual array over a work file, sorted in place by a
// non-recursive quicksort that brings pages in on demand. The order of items
// with equal keys is the one this quicksort leaves (the sort is not stable).
//
// `run` calls `input`, which offers the items by `put`, sorts them with
// `less`, then calls `output`, which takes them back by `get` until `atEnd`.
// Exceptions from the callbacks pass through `run` after its clean-up.
class SortEngine {
 public:
  using Input = std::function<void()>;
  // True when item a must come strictly before item b; both are addresses of
  // items of the item length (inside the engine's pages) and stay unchanged.
  using Less = std::function<bool(const uint8_t* a, const uint8_t* b)>;
  using Output = std::function<void()>;

  explicit SortEngine(WorkFileSystem& workFiles = currentDirectoryWorkFiles()) : workFiles_(workFiles) {}
  SortEngine(const SortEngine&) = delete;
  SortEngine& operator=(const SortEngine&) = delete;

  SortResult run(int itemLength, const Input& input, const Less& less, const Output& output,
                 size_t memoryBudget = kDefaultSortMemory);

  // Copies the next item (item length bytes) in; from `input` only. After a
  // failure it does nothing.
  void put(const uint8_t* item);
  // Copies the next sorted item out and advances; from `output` only, while
  // not `atEnd`. After a failure it does nothing and leaves `item` as it was.
  void get(uint8_t* item);
  // Every item handed out, or a failure.
  bool atEnd() const { return outputCursor_ >= count_ || result_ != SortOk; }
  // The result so far, so that a caller can stop offering items after a failure.
  SortResult result() const { return result_; }

 private:
  enum class Phase { Idle, Input, Sort, Output };
  struct Slot {
    std::vector<uint8_t> buffer;
    int page = 0;
    bool dirty = false;
  };

  void allocate(int itemLength, const SortSizing& sizing);
  void releaseAll();
  void startNewPage();
  void quicksort();
  bool partition(int& i, int& j, int low, int high, int mid);

  // Where an item lies in memory, with the slot that holds it.
  struct ItemPlace {
    uint8_t* address = nullptr;
    Slot* slot = nullptr;
    explicit operator bool() const { return address != nullptr; }
  };

  int pageOf(int item) const { return item / sizing_.itemsPerPage; }
  void setSlotPage(size_t slot, int page);
  // Brings the page of item t into memory, over the lowest-numbered slot
  // that holds neither the page of u nor that of v, and gives the item's
  // place; nothing after a failure.
  ItemPlace ensureResident(int t, int u, int v);
  void replacePage(size_t victim, int page);
  void writePage(Slot& slot);
  void readPage(Slot& slot);
  void fail(SortResult result) {
    if (result_ == SortOk) result_ = result;
  }

  WorkFileSystem& workFiles_;
  const Less* less_ = nullptr;
  Phase phase_ = Phase::Idle;
  int itemLength_ = 0;
  SortSizing sizing_;
  std::vector<Slot> slots_;
  // For each page number, the slot that holds it or -1: residency in one look.
  std::vector<int> slotOfPage_;
  std::vector<uint8_t> pivot_;
  std::vector<uint8_t> swap_;
  int count_ = 0;
  int currentPage_ = 0;
  int indexInPage_ = 0;
  int outputCursor_ = 0;
  SortResult result_ = SortOk;
  std::unique_ptr<WorkFile> workFile_;
};

}  // namespace ledgra
