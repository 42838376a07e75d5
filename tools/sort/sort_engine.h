#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <concepts>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "tools/sort/engine_quicksort.h"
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
// with equal keys is the one this quicksort leaves (the sort is not stable);
// it depends only on the comparisons and swaps, so where every item can be
// reached in memory the same quicksort runs over addresses of the items
// instead. The work file is made when the pages first overflow; the pages
// past them stay in memory as long as the whole array fits in the memory
// budget, and only an array that outgrows it goes through the work file.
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

  explicit SortEngine(WorkFileSystem& workFiles = sortWorkFiles()) : workFiles_(workFiles) {}
  SortEngine(const SortEngine&) = delete;
  SortEngine& operator=(const SortEngine&) = delete;

  // `less` is any callable of the Less shape; it is called directly.
  template <class LessItems>
  SortResult run(int itemLength, const Input& input, const LessItems& less, const Output& output,
                 size_t memoryBudget = kDefaultSortMemory);

  // Copies the next item (item length bytes) in; from `input` only. After a
  // failure it does nothing.
  void put(const uint8_t* item);
  // From `input`: the items are not sorted; `get` hands them back in the
  // order they were offered, and the work file and pages go once the last
  // one is out.
  void keepInputOrder() { keepInputOrder_ = true; }
  // Copies the next sorted item out and advances; from `output` only, while
  // not `atEnd`. After a failure it does nothing and leaves `item` as it was.
  void get(uint8_t* item);
  // Every item handed out, or a failure.
  bool atEnd() const { return outputCursor_ >= count_ || result_ != SortOk; }
  // The result so far, so that a caller can stop offering items after a failure.
  SortResult result() const { return result_; }
  // The bytes of items the engine keeps in memory now (its page slots and
  // the pages held beside them), for a caller that shares the budget.
  size_t residentBytes() const {
    return slots_.size() * static_cast<size_t>(sizing_.pageBytes) + held_.capacity();
  }

 private:
  enum class Phase { Idle, Input, Sort, Output };
  struct Slot {
    std::vector<uint8_t> buffer;
    int page = 0;
    bool dirty = false;
  };
  template <class LessItems>
  class PagedItems;
  template <class LessItems>
  class ItemAddresses;
  struct KeyedAddress {
    uint64_t key = 0;
    const uint8_t* address = nullptr;
  };

  // Sizing and allocation; after a failure nothing is held.
  SortResult start(int itemLength, size_t memoryBudget);
  // After the input: true when every item can be reached in memory, with
  // their addresses in input order.
  bool prepareItems();
  template <class LessItems>
  void sortItems(const LessItems& less, bool inMemory);
  void releaseAll();
  void startNewPage();
  // Whether the array of `pages` pages may stay in memory.
  bool holdsInMemory(int pages) const;
  // The array outgrew the budget: every page held goes to the work file and
  // the last slot becomes the window that new pages fill.
  void moveHeldPagesToWorkFile();
  uint8_t* heldPlace(int item);

  int pageOf(int item) const { return item / sizing_.itemsPerPage; }
  void setSlotPage(size_t slot, int page);
  // Brings the page of item t into memory, over the lowest-numbered slot
  // that holds neither the page of u nor that of v; the slot, or -1 after
  // a failure.
  int ensureResident(int t, int u, int v);
  void replacePage(size_t victim, int page);
  void writePage(Slot& slot);
  void readPage(Slot& slot);
  void fail(SortResult result) {
    if (result_ == SortOk) result_ = result;
  }

  WorkFileSystem& workFiles_;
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
  bool keepInputOrder_ = false;
  SortResult result_ = SortOk;
  std::unique_ptr<WorkFile> workFile_;
  size_t memoryBudget_ = 0;
  // While set, every page lives here, page p at p × page bytes.
  bool holding_ = false;
  std::vector<uint8_t> held_;
  // Where every item can be reached in memory: their addresses, in sorted
  // order once the sort has run.
  std::vector<KeyedAddress> addresses_;
  // The output cursor's page while it stays on it (paged output).
  int outputSlot_ = -1;
  int outputPageEnd_ = 0;
};

// The item array as the paged virtual array: a cursor keeps its page's
// address while it stays on that page, which the other cursor's page
// requests protect; moving off it asks for the page as the algorithm says.
template <class LessItems>
class SortEngine::PagedItems {
 public:
  struct Cursor {
    int index = 0;
    uint8_t* address = nullptr;
    int pageFirst = 0;
    int pageEnd = 0;  // past the page's last item; 0: no page yet
    Slot* slot = nullptr;
  };
  PagedItems(SortEngine& engine, const LessItems& less) : engine_(engine), less_(less) {}

  std::optional<const uint8_t*> takePivot(int mid, int i, int j) {
    const int slot = engine_.ensureResident(mid, i, j);
    if (slot < 0) return std::nullopt;
    std::memcpy(engine_.pivot_.data(), itemIn(slot, mid), engine_.pivot_.size());
    return engine_.pivot_.data();
  }
  bool seek(Cursor& cursor, int t, int u, int v) {
    cursor.index = t;
    if (t >= cursor.pageFirst && t < cursor.pageEnd) {
      cursor.address = cursor.slot->buffer.data() + offsetOf(t - cursor.pageFirst);
      return true;
    }
    const int slot = engine_.ensureResident(t, u, v);
    if (slot < 0) return false;
    cursor.pageFirst = engine_.pageOf(t) * engine_.sizing_.itemsPerPage;
    cursor.pageEnd = cursor.pageFirst + engine_.sizing_.itemsPerPage;
    cursor.slot = &engine_.slots_[static_cast<size_t>(slot)];
    cursor.address = itemIn(slot, t);
    return true;
  }
  bool less(const Cursor& item, const uint8_t* pivot) const { return less_(item.address, pivot); }
  bool less(const uint8_t* pivot, const Cursor& item) const { return less_(pivot, item.address); }
  void swap(Cursor& a, Cursor& b) {
    uint8_t* scratch = engine_.swap_.data();
    const size_t length = engine_.swap_.size();
    std::memcpy(scratch, a.address, length);
    std::memcpy(a.address, b.address, length);
    std::memcpy(b.address, scratch, length);
    a.slot->dirty = true;
    b.slot->dirty = true;
  }

 private:
  size_t offsetOf(int indexInPage) const {
    return static_cast<size_t>(indexInPage) * static_cast<size_t>(engine_.itemLength_);
  }
  uint8_t* itemIn(int slot, int item) {
    const int first = engine_.pageOf(item) * engine_.sizing_.itemsPerPage;
    return engine_.slots_[static_cast<size_t>(slot)].buffer.data() + offsetOf(item - first);
  }
  SortEngine& engine_;
  const LessItems& less_;
};

// A comparison that can also give each item a number whose order, where
// two numbers differ, is the items' order (LineOrder's leading key).
template <class LessItems>
concept LeadingKeyOrder = requires(const LessItems& less, const uint8_t* item) {
  { less.itemLeadingKey(item) } -> std::convertible_to<uint64_t>;
};

// Every item in memory: the quicksort moves their addresses, not the items,
// each beside its leading key where the comparison gives one, which decides
// most comparisons without reading the items.
template <class LessItems>
class SortEngine::ItemAddresses {
 public:
  struct Cursor {
    int index = 0;
    KeyedAddress item;
  };
  ItemAddresses(std::vector<KeyedAddress>& items, const LessItems& less) : items_(items), less_(less) {
    if constexpr (LeadingKeyOrder<LessItems>)
      for (KeyedAddress& item : items_) item.key = less_.itemLeadingKey(item.address);
  }

  // The pivot is a copy of the item's place: items stay where they are.
  std::optional<KeyedAddress> takePivot(int mid, int, int) { return items_[static_cast<size_t>(mid)]; }
  bool seek(Cursor& cursor, int t, int, int) {
    cursor.index = t;
    cursor.item = items_[static_cast<size_t>(t)];
    return true;
  }
  bool less(const Cursor& item, const KeyedAddress& pivot) const { return before(item.item, pivot); }
  bool less(const KeyedAddress& pivot, const Cursor& item) const { return before(pivot, item.item); }
  void swap(Cursor& a, Cursor& b) {
    std::swap(items_[static_cast<size_t>(a.index)], items_[static_cast<size_t>(b.index)]);
  }

 private:
  bool before(const KeyedAddress& a, const KeyedAddress& b) const {
    if (a.key != b.key) return a.key < b.key;
    return less_(a.address, b.address);
  }
  std::vector<KeyedAddress>& items_;
  const LessItems& less_;
};

template <class LessItems>
SortResult SortEngine::run(int itemLength, const Input& input, const LessItems& less, const Output& output,
                           size_t memoryBudget) {
  if (start(itemLength, memoryBudget) != SortOk) return result_;
  // Whatever happens from here on, a callback's exception included, the work
  // file is closed and removed and the memory released.
  struct CleanUp {
    SortEngine& engine;
    ~CleanUp() { engine.releaseAll(); }
  } cleanUp{*this};

  input();
  if (result_ == SortOk) {
    const bool inMemory = prepareItems();
    if (!keepInputOrder_) {
      phase_ = Phase::Sort;
      sortItems(less, inMemory);
    }
  }
  outputCursor_ = 0;
  phase_ = Phase::Output;
  if (result_ == SortOk) output();
  return result_;
}

template <class LessItems>
void SortEngine::sortItems(const LessItems& less, bool inMemory) {
  if (inMemory) {
    ItemAddresses<LessItems> items(addresses_, less);
    engineQuicksort(items, count_);
  } else {
    PagedItems<LessItems> items(*this, less);
    engineQuicksort(items, count_);
  }
}

}  // namespace ledgra
