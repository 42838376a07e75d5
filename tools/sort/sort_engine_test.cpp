/*
 * Runs the engine over generated items and compares what comes out with a plain quicksort of the
 * same items, in memory and through a work file alike. Most tests go through `sortItems`, which
 * makes a new engine, feeds it, drains it and records which callbacks ran. `MemoryWorkFiles`
 * stands in for the disk: its counters show whether pages really went out, and its failure
 * settings break a chosen create, read or write. The budgets are picked so that the item counts
 * fall on a known side of the slot capacity; changing a count, length or budget can move a case to
 * another path.
 */
#include "tools/sort/sort_engine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/straight_quicksort.h"
#include "tests/support/memory_work_files.h"

namespace ledgra {
namespace {

using testing::MemoryWorkFiles;
using testing::straightQuicksort;

using Items = std::vector<std::string>;

// Items of one length whose first byte is the key; the rest tells equal
// keys apart, so that their order after the sort shows.
Items keyedItems(int count, int itemLength, int distinctKeys, unsigned seed) {
  // The fixed seed gives the same items on every run, which the tests that count page transfers
  // rely on.
  std::mt19937 random(seed);
  Items items;
  for (int k = 0; k < count; ++k) {
    std::string item(static_cast<size_t>(itemLength), '.');
    item[0] = static_cast<char>('A' + random() % static_cast<unsigned>(distinctKeys));
    const std::string id = std::to_string(k);
    // The number replaces as many characters as it has, cut to the room after the key, so the
    // length never changes: item 57 of length 81 is its key letter, then 57, then 78 dots.
    item.replace(1, std::min(id.size(), item.size() - 1), id.substr(0, item.size() - 1));
    items.push_back(item);
  }
  return items;
}

// Reads the key alone, so items with the same letter are equal to the sort and their final order
// shows which swaps were made.
bool firstByteLess(const uint8_t* a, const uint8_t* b) { return a[0] < b[0]; }
bool neverLess(const uint8_t*, const uint8_t*) { return false; }

struct RunOutcome {
  SortResult result;
  Items output;
  bool inputCalled = false;
  bool outputCalled = false;
};

// `less` arrives as a `std::function`, which has no `itemLeadingKey`; the leading keys therefore
// stay 0 and every comparison in memory reaches the callback.
RunOutcome sortItems(const Items& items, int itemLength, size_t budget, WorkFileSystem& files,
                     const SortEngine::Less& less = firstByteLess) {
  SortEngine engine(files);
  RunOutcome outcome{};
  outcome.result = engine.run(
      itemLength,
      [&] {
        outcome.inputCalled = true;
        for (const std::string& item : items) engine.put(reinterpret_cast<const uint8_t*>(item.data()));
      },
      less,
      [&] {
        outcome.outputCalled = true;
        std::string item(static_cast<size_t>(itemLength), '\0');
        while (!engine.atEnd()) {
          engine.get(reinterpret_cast<uint8_t*>(item.data()));
          outcome.output.push_back(item);
        }
      },
      budget);
  return outcome;
}

// For 100,000 bytes and length 81, 97,838 are free, which would give 2 slots and is raised to 3;
// 764 blocks give 254 a page, cut to 252. The smallest page has exactly 384 bytes free, one block
// for each of 3 slots; a byte less leaves 2 blocks, none for each.
TEST(SortEngineSizing, BudgetIsCutIntoPages) {
  const struct {
    size_t budget;
    int itemLength;
    std::optional<SortSizing> expected;
  } cases[] = {
      {500'000, 81, SortSizing{8, 484, 61'952, 764}},
      {100'000, 81, SortSizing{3, 252, 32'256, 398}},
      {10'000, 81, SortSizing{3, 20, 2'560, 31}},
      {1'048'576, 81, SortSizing{11, 508, 65'024, 802}},
      {1'048'576, 80, SortSizing{11, 508, 65'024, 812}},
      {1'048'576, 256, SortSizing{11, 508, 65'024, 254}},
      {1'048'576, 32'767, SortSizing{11, 508, 65'024, 1}},  // the largest item length
      {1'048'576, 2, SortSizing{11, 508, 65'024, 32'512}},
      {size_t{1} << 40, 80, SortSizing{11, 508, 65'024, 812}},  // any budget keeps the caps
      {2'000 + 4 + 3 * 128, 2, SortSizing{3, 1, 128, 64}},      // the smallest page
      {2'000 + 4 + 3 * 128 - 1, 2, std::nullopt},
      {10'000, 2'561, std::nullopt},  // a page of 2,560 bytes holds no item
      {0, 81, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto sizing = sizeSortMemory(c.budget, c.itemLength);
    EXPECT_EQ(sizing, c.expected) << c.budget << " / " << c.itemLength;
  }
}

// At 10,000 bytes the slots hold 3 × 31 = 93 items, at 500,000 they hold 8 × 764 = 6,112, and at
// the default 11 × 802 = 8,822, which decides whether a case needs the work file. Neither of the
// two smaller budgets has room to hold pages beside the slots, so their overflowing cases are
// truly paged.
TEST(SortEngine, OrderIsTheStraightQuicksortsWithOrWithoutWorkFile) {
  const struct {
    const char* name;
    int count;
    int distinctKeys;
    size_t budget;
    bool usesWorkFile;
  } cases[] = {
      {"no items", 0, 3, kDefaultSortMemory, false},
      {"one item", 1, 3, 10'000, false},
      {"in memory", 2'000, 5, kDefaultSortMemory, false},
      {"paged over 3 slots", 2'000, 5, 10'000, true},
      {"paged over 8 slots", 9'000, 26, 500'000, true},
      {"all keys equal, paged", 700, 1, 10'000, true},
      {"fills the slots exactly", 6'112, 4, 500'000, false},
      {"one item more", 6'113, 4, 500'000, true},
  };
  for (const auto& c : cases) {
    const Items items = keyedItems(c.count, 81, c.distinctKeys, 7);
    const Items expected = straightQuicksort(items, [](const std::string& a, const std::string& b) {
      return static_cast<uint8_t>(a[0]) < static_cast<uint8_t>(b[0]);
    });
    MemoryWorkFiles files;
    const RunOutcome outcome = sortItems(items, 81, c.budget, files);
    EXPECT_EQ(outcome.result, SortOk) << c.name;
    EXPECT_TRUE(outcome.outputCalled) << c.name;
    // Whole items are compared, numbers included, so a different order among equal keys fails too.
    EXPECT_EQ(outcome.output, expected) << c.name;
    EXPECT_EQ(files.created, c.usesWorkFile ? 1 : 0) << c.name;
    EXPECT_EQ(files.open, 0) << c.name;
  }
}

// The 32,767 items make 41 pages. 4 MB have room for 64 pages of 65,024 bytes, 53 of them beside
// the 11 slots; 2 MB have room for 32, so 21 beside the slots, and the 22nd page sends everything
// to the file.
TEST(SortEngine, PagesPastTheSlotsStayInMemoryWhileTheBudgetAllows) {
  // 81-byte items in 11 slots of 802 items; past them the work file is made
  // and the pages stay in memory up to the budget: 4 MB hold every page,
  // 2 MB hold 21 pages, after which they all go to the work file.
  const Items items = keyedItems(kMaxSortItems, 81, 7, 13);
  const Items expected = straightQuicksort(items, [](const std::string& a, const std::string& b) {
    return static_cast<uint8_t>(a[0]) < static_cast<uint8_t>(b[0]);
  });
  const struct {
    size_t budget;
    bool pagesWritten;
  } cases[] = {{size_t{4} << 20, false}, {size_t{2} << 20, true}};
  for (const auto& c : cases) {
    MemoryWorkFiles files;
    const RunOutcome outcome = sortItems(items, 81, c.budget, files);
    EXPECT_EQ(outcome.result, SortOk) << c.budget;
    EXPECT_EQ(outcome.output, expected) << c.budget;
    EXPECT_EQ(files.created, 1) << c.budget;
    // The file is created in both cases, so only the write count tells held pages from paged ones.
    EXPECT_EQ(files.writes > 0, c.pagesWritten) << c.budget;
  }
  // Held in memory, the work file is still made when the slots overflow.
  MemoryWorkFiles noFile;
  noFile.failCreate = true;
  EXPECT_EQ(sortItems(items, 81, size_t{4} << 20, noFile).result, SortCreateError);
}

// With all items equal, the result depends on nothing but the swaps. The 500 items fit the slots
// at the default budget and overflow the 93 places at 10,000, so both ways must make the same
// swaps.
TEST(SortEngine, NeverLessGivesTheAlgorithmsFixedPermutation) {
  const Items items = keyedItems(500, 81, 26, 3);
  const Items expected = straightQuicksort(items, [](const std::string&, const std::string&) { return false; });
  for (size_t budget : {kDefaultSortMemory, size_t{10'000}}) {
    MemoryWorkFiles files;
    EXPECT_EQ(sortItems(items, 81, budget, files, neverLess).output, expected) << budget;
  }
  EXPECT_NE(expected, items);  // not the input order
}

TEST(SortEngine, AtMost32767Items) {
  // Two-byte items over 3 slots of 1,280: the full count runs through the work file.
  Items items;
  // The braces build a string of exactly two characters, zero bytes included. Keys run up to 250,
  // so they must be compared as unsigned bytes, as the check below does.
  for (int k = 0; k < kMaxSortItems; ++k) items.push_back({static_cast<char>(k % 251), static_cast<char>(k % 7)});
  MemoryWorkFiles files;
  const RunOutcome full = sortItems(items, 2, 10'000, files);
  EXPECT_EQ(full.result, SortOk);
  EXPECT_EQ(full.output.size(), items.size());
  EXPECT_TRUE(std::is_sorted(full.output.begin(), full.output.end(), [](const std::string& a, const std::string& b) {
    return static_cast<uint8_t>(a[0]) < static_cast<uint8_t>(b[0]);
  }));
  EXPECT_EQ(files.created, 1);

  items.push_back("zz");
  // The same `files` serves both runs, so `created` goes on counting; only `open` is checked after
  // this one.
  const RunOutcome tooMany = sortItems(items, 2, 10'000, files);
  EXPECT_EQ(tooMany.result, SortTooManyItems);
  EXPECT_FALSE(tooMany.outputCalled);
  EXPECT_EQ(files.open, 0);
}

// Lengths below 2 are refused before any sizing. Length 81 at 2,000 bytes leaves -162 bytes and so
// no block; length 2,561 at 10,000 leaves 2,878 bytes, 22 blocks or 7 a page, and 896 bytes hold
// no such item.
TEST(SortEngine, RefusalsBeforeAnyCallback) {
  const struct {
    int itemLength;
    size_t budget;
    SortResult expected;
  } cases[] = {
      {1, kDefaultSortMemory, SortBadItemLength},
      {0, kDefaultSortMemory, SortBadItemLength},
      {-3, kDefaultSortMemory, SortBadItemLength},
      {81, 2'000, SortNoMemory},
      {2'561, 10'000, SortNoMemory},
  };
  for (const auto& c : cases) {
    MemoryWorkFiles files;
    const RunOutcome outcome = sortItems({}, c.itemLength, c.budget, files);
    EXPECT_EQ(outcome.result, c.expected) << c.itemLength;
    EXPECT_FALSE(outcome.inputCalled) << c.itemLength;
    EXPECT_FALSE(outcome.outputCalled) << c.itemLength;
  }
}

// The 125th, 156th and 187th items write pages 3, 4 and 5, and page 6 stays in the last slot. The
// eighth write is therefore the second one after the input, made when the sort replaces a changed
// page.
TEST(SortEngine, WorkFileFailuresEndThePhase) {
  // 200 items of 81 bytes at a 10,000-byte budget: 3 slots of 31 items, so
  // the 94th item creates the work file and writes pages 0 to 2; the input
  // writes 6 pages in all, the sort and the output the rest.
  const Items items = keyedItems(200, 81, 26, 11);
  const struct {
    const char* name;
    bool failCreate;
    int failWriteAt;
    SortResult expected;
  } cases[] = {
      {"work file not created", true, 0, SortCreateError},
      {"first page write", false, 1, SortWriteError},
      {"a page write while sorting", false, 8, SortWriteError},
  };
  for (const auto& c : cases) {
    MemoryWorkFiles files;
    files.failCreate = c.failCreate;
    files.failWriteAt = c.failWriteAt;
    const RunOutcome outcome = sortItems(items, 81, 10'000, files);
    EXPECT_EQ(outcome.result, c.expected) << c.name;
    EXPECT_FALSE(outcome.outputCalled) << c.name;
    EXPECT_EQ(files.open, 0) << c.name;
    if (c.failWriteAt) {
      // The failing write is itself counted; after it `writePage` returns at once, so the count
      // stays there.
      EXPECT_EQ(files.writes, c.failWriteAt) << c.name << ": nothing written after the failure";
    }
  }
}

TEST(SortEngine, PutAndGetAfterAFailureChangeNothing) {
  const Items items = keyedItems(200, 81, 26, 5);
  // Count the page reads of the sort and of the output, then fail the last
  // read of the output, so that some items have been handed out before it.
  MemoryWorkFiles counting;
  int readsBeforeOutput = 0;
  {
    SortEngine engine(counting);
    engine.run(
        81, [&] { for (const auto& item : items) engine.put(reinterpret_cast<const uint8_t*>(item.data())); },
        firstByteLess,
        [&] {
          readsBeforeOutput = counting.reads;
          std::string item(81, '\0');
          while (!engine.atEnd()) engine.get(reinterpret_cast<uint8_t*>(item.data()));
        },
        10'000);
  }
  // At least two reads must fall in the output: the last one fails, and the one before it lets
  // items through first.
  ASSERT_GT(counting.reads, readsBeforeOutput + 1);

  MemoryWorkFiles files;
  // Same items, budget and comparison as in the counting run, so the reads come in the same
  // sequence and this number is the last of them.
  files.failReadAt = counting.reads;
  SortEngine engine(files);
  int handedOut = 0;
  bool bufferKept = false;
  bool atEndAfterFailure = false;
  const SortResult result = engine.run(
      81,
      [&] {
        for (const auto& item : items) engine.put(reinterpret_cast<const uint8_t*>(item.data()));
      },
      firstByteLess,
      [&] {
        std::string item(81, '?');
        while (!engine.atEnd()) {
          engine.get(reinterpret_cast<uint8_t*>(item.data()));
          if (engine.result() != SortOk) break;
          ++handedOut;
        }
        // The buffer still holds the last good item, so it is refilled with a known pattern to
        // show that a further `get` writes nothing.
        item.assign(81, '?');
        engine.get(reinterpret_cast<uint8_t*>(item.data()));
        bufferKept = item == std::string(81, '?');
        atEndAfterFailure = engine.atEnd();
      },
      10'000);
  EXPECT_EQ(result, SortReadError);
  EXPECT_GT(handedOut, 0);
  EXPECT_LT(handedOut, 200);
  EXPECT_TRUE(bufferKept);
  EXPECT_TRUE(atEndAfterFailure);
  EXPECT_EQ(files.open, 0);

  // After the 32,768th item every later put is ignored, and the run says so.
  MemoryWorkFiles more;
  SortEngine second(more);
  int putsAfterFailure = 0;
  // The loop makes 32,773 puts and the first 32,767 succeed. The put that fails is counted with
  // the five ignored after it, which gives the 6 expected below.
  second.run(
      2,
      [&] {
        const uint8_t item[2] = {1, 2};
        for (int k = 0; k <= kMaxSortItems + 5; ++k) {
          second.put(item);
          if (second.result() != SortOk) ++putsAfterFailure;
        }
        // No item has been taken out yet, so it is the failure alone that makes `atEnd` true.
        EXPECT_TRUE(second.atEnd());
      },
      firstByteLess, [] { ADD_FAILURE() << "no output after a failed input"; }, 10'000);
  EXPECT_EQ(second.result(), SortTooManyItems);
  EXPECT_EQ(putsAfterFailure, 6);
}

// 300 items exceed the 93 that fit the slots, so a work file is open when the output callback
// throws.
TEST(SortEngine, CallbackExceptionsStillRemoveTheWorkFile) {
  const Items items = keyedItems(300, 81, 26, 9);
  MemoryWorkFiles files;
  SortEngine engine(files);
  EXPECT_THROW(engine.run(
                   81, [&] { for (const auto& item : items) engine.put(reinterpret_cast<const uint8_t*>(item.data())); },
                   firstByteLess, [] { throw std::runtime_error("output device gone"); }, 10'000),
               std::runtime_error);
  EXPECT_EQ(files.created, 1);
  // The engine is still alive here, so the file was closed by the clean-up in `run` and not by the
  // engine's destructor.
  EXPECT_EQ(files.open, 0);
  // The engine is ready for the next run.
  EXPECT_EQ(sortItems(items, 81, 10'000, files).output.size(), 300u);
}

}  // namespace
}  // namespace ledgra
