/*
 * Stores up to 32,767 fixed-length items in pages and hands them back one by one, using a work
 * file once they outgrow the memory budget. Input fills the slots in page order; after that
 * `startNewPage` either gathers the array in one block in memory or writes pages out and reuses
 * the last slot. `prepareItems` then lists the address of every item for the sort, or leaves the
 * sort to fetch pages through `ensureResident`. The first failure stays in `result_` and turns
 * later puts, gets and page transfers into no-ops, so it must be looked at after a step that can
 * fail.
 */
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
// `ensureResident` passes over at most two slots, those with the pages of u and v, so it needs a
// third one to replace.
constexpr int kMinSlots = 3;
constexpr int kMaxSlots = 11;
constexpr long long kMaxBlocksPerPage = 511;
// Up to 20 blocks a page keeps its exact count; above that the count drops to a multiple of 4, so
// 21 becomes 20 and the cap of 511 becomes 508.
constexpr long long kUnroundedBlocks = 20;
constexpr size_t kSortStackPairs = 20;

}  // namespace

// For 500,000 bytes and length 81, 497,838 bytes are free: 7.6 + 1 gives 8 slots, 3,889 blocks
// give 486 a page, cut to 484, and those 61,952 bytes hold 764 items. Fewer than 384 free bytes
// still count as 3 slots, but then no block is left for each page and there is no sizing.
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

SortResult SortEngine::start(int itemLength, size_t memoryBudget) {
  result_ = SortOk;
  count_ = 0;
  outputCursor_ = 0;
  keepInputOrder_ = false;
  if (itemLength < 2) return result_ = SortBadItemLength;
  const auto sizing = sizeSortMemory(memoryBudget, itemLength);
  if (!sizing) return result_ = SortNoMemory;
  memoryBudget_ = memoryBudget;
  try {
    itemLength_ = itemLength;
    sizing_ = *sizing;
    swap_.assign(static_cast<size_t>(itemLength), 0);
    pivot_.assign(static_cast<size_t>(itemLength), 0);
    slots_.resize(static_cast<size_t>(sizing_.slots));
    // The last slot's page number grows up to the last page of the input.
    slotOfPage_.assign(static_cast<size_t>(kMaxSortItems / sizing_.itemsPerPage + sizing_.slots + 2), -1);
    for (size_t k = 0; k < slots_.size(); ++k) {
      slots_[k].buffer.assign(static_cast<size_t>(sizing_.pageBytes), 0);
      slots_[k].dirty = false;
      slots_[k].page = -1;
      setSlotPage(k, static_cast<int>(k));
    }
  } catch (const std::bad_alloc&) {
    releaseAll();
    return result_ = SortNoMemory;
  }
  currentPage_ = 0;
  indexInPage_ = 0;
  phase_ = Phase::Input;
  return result_;
}

// `count_`, `outputCursor_` and `result_` are left alone, so `atEnd` and `result` still answer
// correctly afterwards. A second call does no harm, which matters because `get` may release before
// `run` does.
void SortEngine::releaseAll() {
  addresses_ = {};
  held_ = {};
  holding_ = false;
  workFile_.reset();
  while (!slots_.empty()) slots_.pop_back();
  slotOfPage_ = {};
  pivot_ = {};
  swap_ = {};
  outputSlot_ = -1;
  outputPageEnd_ = 0;
  phase_ = Phase::Idle;
}

bool SortEngine::prepareItems() {
  // A resident page may not be on the work file in its present form.
  for (Slot& slot : slots_) slot.dirty = true;
  // No page has been replaced in this case, so page p is still in slot p and the page number can
  // index the slots below.
  const bool inSlots = count_ <= sizing_.slots * sizing_.itemsPerPage;
  if (!inSlots && !holding_) return false;
  addresses_.resize(static_cast<size_t>(count_));
  for (int k = 0; k < count_; ++k) {
    const int page = pageOf(k);
    const size_t offset = static_cast<size_t>(k - page * sizing_.itemsPerPage) * static_cast<size_t>(itemLength_);
    addresses_[static_cast<size_t>(k)].address =
        holding_ ? heldPlace(k) : slots_[static_cast<size_t>(page)].buffer.data() + offset;
  }
  return true;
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
  // A page is begun only when an item arrives for it. With 8 slots of 764 items, 6,112 items need
  // no work file; the 6,113th makes one.
  if (indexInPage_ == 0 && currentPage_ >= sizing_.slots) {
    startNewPage();
    if (result_ != SortOk) return;
  }
  if (holding_) {
    std::memcpy(heldPlace(count_), item, static_cast<size_t>(itemLength_));
  } else {
    const size_t slot = static_cast<size_t>(std::min(currentPage_, sizing_.slots - 1));
    std::memcpy(slots_[slot].buffer.data() + static_cast<size_t>(indexInPage_) * static_cast<size_t>(itemLength_),
                item, static_cast<size_t>(itemLength_));
  }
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
  const size_t pageBytes = static_cast<size_t>(sizing_.pageBytes);
  if (currentPage_ == sizing_.slots) {
    workFile_ = workFiles_.create();
    if (!workFile_) {
      fail(SortCreateError);
      return;
    }
    // The slots stay allocated beside the held block, so both count: 11 slots and 12 pages of
    // 65,024 bytes need 1,495,552 bytes, too many for a budget of 1,048,576 but not for 4 MB.
    if (holdsInMemory(currentPage_ + 1)) {
      // Room for every page the budget lets it hold, never for more.
      const size_t mostPages = std::min<size_t>(kMaxSortItems / sizing_.itemsPerPage + 1, memoryBudget_ / pageBytes + 1);
      held_.reserve(mostPages * pageBytes);
      held_.resize(static_cast<size_t>(currentPage_ + 1) * pageBytes);
      for (const Slot& slot : slots_)
        std::memcpy(held_.data() + static_cast<size_t>(slot.page) * pageBytes, slot.buffer.data(), pageBytes);
      holding_ = true;
      return;
    }
    for (size_t k = 0; k < last; ++k) writePage(slots_[k]);
  }
  if (holding_) {
    if (holdsInMemory(currentPage_ + 1)) {
      held_.resize(static_cast<size_t>(currentPage_ + 1) * pageBytes);
      return;
    }
    moveHeldPagesToWorkFile();
    return;
  }
  // The write must come before the renumbering, because the place in the file follows from the
  // slot's page number.
  writePage(slots_[last]);
  setSlotPage(last, slots_[last].page + 1);
}

bool SortEngine::holdsInMemory(int pages) const {
  const size_t slotBytes = slots_.size() * static_cast<size_t>(sizing_.pageBytes);
  return slotBytes + static_cast<size_t>(pages) * static_cast<size_t>(sizing_.pageBytes) <= memoryBudget_;
}

// The slots still hold the pages they held when the work file was made, so
// pages 0 to slots - 2 stay resident as the paged array expects.
void SortEngine::moveHeldPagesToWorkFile() {
  const size_t pageBytes = static_cast<size_t>(sizing_.pageBytes);
  for (int page = 0; page < currentPage_ && result_ == SortOk; ++page) {
    const auto bytes = std::span<const uint8_t>(held_.data() + static_cast<size_t>(page) * pageBytes, pageBytes);
    if (!workFile_->write(static_cast<uint64_t>(page) * pageBytes, bytes)) fail(SortWriteError);
  }
  held_ = {};
  holding_ = false;
  setSlotPage(slots_.size() - 1, currentPage_);
}

// Goes by page first, since a page may end in unused bytes: 764 items of 81 bytes leave 68 of
// 61,952. The block thus has the layout of the work file and can be written there page by page.
uint8_t* SortEngine::heldPlace(int item) {
  const int page = pageOf(item);
  return held_.data() + static_cast<size_t>(page) * static_cast<size_t>(sizing_.pageBytes) +
         static_cast<size_t>(item - page * sizing_.itemsPerPage) * static_cast<size_t>(itemLength_);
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

// A page sits in at most one slot, so the search ends at slot 2 or earlier. Any slots above that
// keep their pages from the input through the sort and the output.
int SortEngine::ensureResident(int t, int u, int v) {
  const int page = pageOf(t);
  int slot = slotOfPage_[static_cast<size_t>(page)];
  if (slot < 0) {
    const int protectedU = pageOf(u);
    const int protectedV = pageOf(v);
    slot = 0;
    while (slots_[static_cast<size_t>(slot)].page == protectedU || slots_[static_cast<size_t>(slot)].page == protectedV)
      ++slot;
    replacePage(static_cast<size_t>(slot), page);
    if (result_ != SortOk) return -1;
  }
  return slot;
}

// The old page is written while the slot still bears its number, then the slot is renumbered so
// that the read fetches the new page. If the write fails, the read does nothing and the caller
// sees the failure in `result_`.
void SortEngine::replacePage(size_t victim, int page) {
  Slot& slot = slots_[victim];
  if (slot.dirty) writePage(slot);
  setSlotPage(victim, page);
  readPage(slot);
  slot.dirty = false;
}

void SortEngine::get(uint8_t* item) {
  if (phase_ != Phase::Output || result_ != SortOk || outputCursor_ >= count_) return;
  const uint8_t* next = nullptr;
  if (!addresses_.empty()) {
    next = addresses_[static_cast<size_t>(outputCursor_)].address;
  } else {
    // The third item number protects no page: only the last item's page is
    // kept. While the cursor stays on its page, that page stays in.
    if (outputCursor_ >= outputPageEnd_) {
      outputSlot_ = ensureResident(outputCursor_, count_ - 1, -sizing_.itemsPerPage);
      if (outputSlot_ < 0) return;
      outputPageEnd_ = (pageOf(outputCursor_) + 1) * sizing_.itemsPerPage;
    }
    const int first = pageOf(outputCursor_) * sizing_.itemsPerPage;
    next = slots_[static_cast<size_t>(outputSlot_)].buffer.data() +
           static_cast<size_t>(outputCursor_ - first) * static_cast<size_t>(itemLength_);
  }
  std::memcpy(item, next, static_cast<size_t>(itemLength_));
  ++outputCursor_;
  // Only after the copy, because `next` points into the memory that is released here.
  if (keepInputOrder_ && outputCursor_ == count_) releaseAll();
}

}  // namespace ledgra
