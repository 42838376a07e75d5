#include "tools/sort/sort_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>

namespace ledgra {
namespace {

constexpr double kReserveBytes = 2000;
constexpr double kLargestPage = 65534;
constexpr int kMinSlots = 3;
constexpr int kMaxSlots = 11;
constexpr long long kMaxBlocksPerPage = 511;
constexpr long long kUnroundedBlocks = 20;
constexpr size_t kSortStackPairs = 20;

}  // namespace

std::optional<SortSizing> sizeSortMemory(size_t memoryBudget, int itemLength) {
  const double freeBytes = static_cast<double>(memoryBudget) - 2.0 * itemLength - kReserveBytes;
  const double slots = std::clamp(std::trunc(freeBytes / kLargestPage + 1), double{kMinSlots}, double{kMaxSlots});
  // Clamped before the integer division so that any budget stays in range;
  // the cap of 511 blocks lies far inside.
  const auto totalBlocks = static_cast<long long>(std::clamp(std::trunc(freeBytes / kWorkBlockBytes), -1e9, 1e9));
  long long blocksPerPage = std::min(totalBlocks / static_cast<long long>(slots), kMaxBlocksPerPage);
  if (blocksPerPage > kUnroundedBlocks) blocksPerPage = blocksPerPage / 4 * 4;
  if (blocksPerPage <= 0) return std::nullopt;
  SortSizing sizing;
  sizing.slots = static_cast<int>(slots);
  sizing.blocksPerPage = static_cast<int>(blocksPerPage);
  sizing.pageBytes = sizing.blocksPerPage * kWorkBlockBytes;
  sizing.itemsPerPage = sizing.pageBytes / itemLength;
  if (sizing.itemsPerPage <= 0) return std::nullopt;
  return sizing;
}

SortResult SortEngine::run(int itemLength, const Input& input, const Less& less, const Output& output,
                           size_t memoryBudget) {
  result_ = SortOk;
  count_ = 0;
  outputCursor_ = 0;
  if (itemLength < 2) return result_ = SortBadItemLength;
  const auto sizing = sizeSortMemory(memoryBudget, itemLength);
  if (!sizing) return result_ = SortNoMemory;

  // Whatever happens from here on, a callback's exception included, the work
  // file is closed and removed and the memory released.
  struct CleanUp {
    SortEngine& engine;
    ~CleanUp() { engine.releaseAll(); }
  } cleanUp{*this};
  try {
    allocate(itemLength, *sizing);
  } catch (const std::bad_alloc&) {
    return result_ = SortNoMemory;
  }
  less_ = &less;

  phase_ = Phase::Input;
  input();
  if (result_ == SortOk) {
    // A resident page may not be on the work file in its present form.
    for (Slot& slot : slots_) slot.dirty = true;
    phase_ = Phase::Sort;
    quicksort();
  }
  outputCursor_ = 0;
  phase_ = Phase::Output;
  if (result_ == SortOk) output();
  return result_;
}

void SortEngine::allocate(int itemLength, const SortSizing& sizing) {
  itemLength_ = itemLength;
  sizing_ = sizing;
  swap_.assign(static_cast<size_t>(itemLength), 0);
  pivot_.assign(static_cast<size_t>(itemLength), 0);
  slots_.resize(static_cast<size_t>(sizing.slots));
  // The last slot's page number grows up to the last page of the input.
  slotOfPage_.assign(static_cast<size_t>(kMaxSortItems / sizing.itemsPerPage + sizing.slots + 2), -1);
  for (size_t k = 0; k < slots_.size(); ++k) {
    slots_[k].buffer.assign(static_cast<size_t>(sizing.pageBytes), 0);
    slots_[k].dirty = false;
    slots_[k].page = -1;
    setSlotPage(k, static_cast<int>(k));
  }
  currentPage_ = 0;
  indexInPage_ = 0;
  workFile_.reset();
}

void SortEngine::releaseAll() {
  workFile_.reset();
  while (!slots_.empty()) slots_.pop_back();
  slotOfPage_ = {};
  pivot_ = {};
  swap_ = {};
  less_ = nullptr;
  phase_ = Phase::Idle;
}

void SortEngine::setSlotPage(size_t slot, int page) {
  const int old = slots_[slot].page;
  if (old >= 0 && slotOfPage_[static_cast<size_t>(old)] == static_cast<int>(slot))
    slotOfPage_[static_cast<size_t>(old)] = -1;
  slots_[slot].page = page;
  slotOfPage_[static_cast<size_t>(page)] = static_cast<int>(slot);
}

void SortEngine::put(const uint8_t* item) {
  if (phase_ != Phase::Input || result_ != SortOk) return;
  if (count_ == kMaxSortItems) {
    fail(SortTooManyItems);
    return;
  }
  if (indexInPage_ == 0 && currentPage_ >= sizing_.slots) {
    startNewPage();
    if (result_ != SortOk) return;
  }
  const size_t slot = static_cast<size_t>(std::min(currentPage_, sizing_.slots - 1));
  std::memcpy(slots_[slot].buffer.data() + static_cast<size_t>(indexInPage_) * static_cast<size_t>(itemLength_),
              item, static_cast<size_t>(itemLength_));
  ++count_;
  if (++indexInPage_ == sizing_.itemsPerPage) {
    indexInPage_ = 0;
    ++currentPage_;
  }
}

// Every slot is full and a new page begins: from now on the last slot is the
// window in which each new page is filled, the others keep the first pages.
void SortEngine::startNewPage() {
  const size_t last = slots_.size() - 1;
  if (currentPage_ == sizing_.slots) {
    workFile_ = workFiles_.create();
    if (!workFile_) {
      fail(SortCreateError);
      return;
    }
    for (size_t k = 0; k < last; ++k) writePage(slots_[k]);
  }
  writePage(slots_[last]);
  setSlotPage(last, slots_[last].page + 1);
}

void SortEngine::writePage(Slot& slot) {
  if (result_ != SortOk) return;
  const uint64_t offset = static_cast<uint64_t>(slot.page) * static_cast<uint64_t>(sizing_.pageBytes);
  if (!workFile_ || !workFile_->write(offset, slot.buffer)) fail(SortWriteError);
}

void SortEngine::readPage(Slot& slot) {
  if (result_ != SortOk) return;
  const uint64_t offset = static_cast<uint64_t>(slot.page) * static_cast<uint64_t>(sizing_.pageBytes);
  if (!workFile_ || !workFile_->read(offset, slot.buffer)) fail(SortReadError);
}

SortEngine::ItemPlace SortEngine::ensureResident(int t, int u, int v) {
  const int page = pageOf(t);
  int slot = slotOfPage_[static_cast<size_t>(page)];
  if (slot < 0) {
    const int protectedU = pageOf(u);
    const int protectedV = pageOf(v);
    slot = 0;
    while (slots_[static_cast<size_t>(slot)].page == protectedU || slots_[static_cast<size_t>(slot)].page == protectedV)
      ++slot;
    replacePage(static_cast<size_t>(slot), page);
    if (result_ != SortOk) return {};
  }
  Slot& holder = slots_[static_cast<size_t>(slot)];
  const auto offset = static_cast<size_t>(t - page * sizing_.itemsPerPage) * static_cast<size_t>(itemLength_);
  return {holder.buffer.data() + offset, &holder};
}

void SortEngine::replacePage(size_t victim, int page) {
  Slot& slot = slots_[victim];
  if (slot.dirty) writePage(slot);
  setSlotPage(victim, page);
  readPage(slot);
  slot.dirty = false;
}

// A quicksort over the virtual array with an explicit stack: the larger part
// is pushed and the smaller worked on next, so the stack stays within 16
// pairs for 32,767 items.
void SortEngine::quicksort() {
  struct Range {
    int low, high;
  };
  std::array<Range, kSortStackPairs> stack;
  size_t depth = 0;
  const auto push = [&](int low, int high) {
    if (depth == stack.size()) throw std::logic_error("sort stack overflow");
    stack[depth++] = {low, high};
  };
  if (count_ > 0) push(0, count_ - 1);
  while (depth > 0) {
    auto [low, high] = stack[--depth];
    do {
      int i = low;
      int j = high;
      const int mid = (i + j) / 2;
      const ItemPlace middle = ensureResident(mid, i, j);
      if (!middle) return;
      std::memcpy(pivot_.data(), middle.address, pivot_.size());
      if (!partition(i, j, low, high, mid)) return;
      if (j - low < high - i) {
        if (i < high) push(i, high);
        high = j;
      } else {
        if (low < j) push(low, j);
        low = i;
      }
    } while (low < high);
  }
}

// Moves i up past items before the pivot and j down past items after it,
// swapping the pairs that stand the wrong way, until the cursors cross. The
// cursors never leave [low, high]: with an ordering `less` they stop inside
// anyway, and a `less` that breaks its promises cannot run them off the array.
bool SortEngine::partition(int& i, int& j, int low, int high, int mid) {
  const Less& less = *less_;
  const uint8_t* pivot = pivot_.data();
  do {
    ItemPlace left = ensureResident(i, j, mid);
    if (!left) return false;
    while (i < high && less(left.address, pivot)) {
      ++i;
      if (!(left = ensureResident(i, j, mid))) return false;
    }
    // Bringing in j's page keeps i's, so `left` stays valid.
    ItemPlace right = ensureResident(j, i, mid);
    if (!right) return false;
    while (j > low && less(pivot, right.address)) {
      --j;
      if (!(right = ensureResident(j, i, mid))) return false;
    }
    if (i <= j) {
      if (i != j) {
        std::memcpy(swap_.data(), left.address, swap_.size());
        std::memcpy(left.address, right.address, swap_.size());
        std::memcpy(right.address, swap_.data(), swap_.size());
        left.slot->dirty = true;
        right.slot->dirty = true;
      }
      ++i;
      --j;
    }
  } while (i <= j);
  return true;
}

void SortEngine::get(uint8_t* item) {
  if (phase_ != Phase::Output || result_ != SortOk || outputCursor_ >= count_) return;
  // The third item number protects no page: only the last item's page is kept.
  const ItemPlace next = ensureResident(outputCursor_, count_ - 1, -sizing_.itemsPerPage);
  if (!next) return;
  std::memcpy(item, next.address, static_cast<size_t>(itemLength_));
  ++outputCursor_;
}

}  // namespace ledgra
