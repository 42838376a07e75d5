#include "tools/sort/sort_tool.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/memory_work_files.h"

namespace ledgra {
namespace {

TEST(LineOrder, KeysDecideInTurn) {
  const SortKey asc{SortKey::kAscending, 1, 3};
  const SortKey desc{SortKey::kDescending, 4, 2};
  const SortKey odd{7, 4, 2};  // any order byte but 1 is descending
  const struct {
    std::vector<SortKey> keys;
    const char* a;
    const char* b;
    bool before;
  } cases[] = {
      {{asc}, "abc", "abd", true},
      {{asc}, "abd", "abc", false},
      {{asc}, "abc", "abc", false},
      {{asc}, "ab", "abc", true},              // a prefix sorts first
      {{asc}, "zzz", "\x80", true},            // bytes compare unsigned
      {{asc}, "abcX", "abcY", false},          // outside the key: equal
      {{asc, desc}, "abcXX", "abcYY", false},  // equal first key, second descending
      {{asc, desc}, "abcYY", "abcXX", true},
      {{asc, odd}, "abcYY", "abcXX", true},
      {{asc, desc}, "abd", "abcZZ", false},    // the first key decides
      {{desc}, "abc", "abcde", false},         // an empty field sorts last descending
      {{desc}, "abcde", "abc", true},
      {{SortKey{1, 4, 2}}, "abc", "abcde", true},  // ... and first ascending
      {{SortKey{1, 0, 2}}, "ab", "ac", true},      // start 0 counts as 1
      {{SortKey{1, 1, 0}}, "a", "b", false},       // a key of no columns is always equal
      {{}, "a", "b", false},
      {{}, "b", "a", false},
  };
  for (const auto& c : cases) {
    const LineOrder order(c.keys, 80);
    EXPECT_EQ(order.before(c.a, c.b), c.before) << c.a << " / " << c.b;
  }
}

TEST(LineOrder, NumberKeys) {
  const SortKey asc{SortKey::kAscending, 1, 8};
  const SortKey desc{SortKey::kDescending, 1, 8};
  const SortKey rest{SortKey::kAscending, 9, 3};
  const std::vector<SortKeyKind> number{SortKeyKind::number, SortKeyKind::text};
  const struct {
    std::vector<SortKey> keys;
    const char* a;
    const char* b;
    bool before;
  } cases[] = {
      {{asc}, "      -5", "      10", true},
      {{asc}, "      10", "       9", false},    // not by bytes
      {{asc}, "    5.00", "       5", false},    // equal
      {{asc}, "   12.5-", "   -12.4", true},     // a trailing minus
      {{desc}, "   -0.03", "  0.0020", false},
      {{desc}, "  0.0020", "   -0.03", true},
      {{asc}, "     n/a", "  -99999", true},     // not a number first ...
      {{desc}, "     n/a", "  -99999", true},    // ... in either direction
      {{desc}, "        ", "     abc", false},   // two non-numbers are equal
      {{desc, rest}, "     abcB", "        A", false},  // ... and the next key decides
      {{desc, rest}, "       1A", "    1.00B", true},
  };
  for (const auto& c : cases) {
    const LineOrder order(c.keys, number);
    EXPECT_EQ(order.before(c.a, c.b), c.before) << c.a << " / " << c.b;
  }
  EXPECT_TRUE(LineOrder({asc}, number).hasNumberKey());
  EXPECT_FALSE(LineOrder({asc}).hasNumberKey());
}

TEST(LineOrder, ItemsHoldTheLineWithItsLength) {
  std::vector<uint8_t> item(8, 0xEE);
  packLine("abc", item);
  EXPECT_EQ(item, (std::vector<uint8_t>{3, 'a', 'b', 'c', 0, 0, 0, 0}));
  EXPECT_EQ(itemLine(item.data(), item.size()), "abc");
  packLine("", item);
  EXPECT_EQ(itemLine(item.data(), item.size()), "");
}

// Lines too long for the length byte, up to one shorter than the item, with
// every number of spare bytes and any bytes at the item's end.
TEST(LineOrder, ItemsHoldLinesLongerThanTheLengthByte) {
  for (size_t itemSize : {254, 255, 256, 257, 301, 600, 32767}) {
    std::vector<uint8_t> item(itemSize);
    for (size_t length : {size_t{0}, size_t{251}, size_t{252}, size_t{253}, itemSize / 2, itemSize - 3, itemSize - 2,
                          itemSize - 1}) {
      if (length >= itemSize) continue;
      const std::string line(length, '\x01');
      packLine(line, item);
      EXPECT_EQ(itemLine(item.data(), itemSize), line) << itemSize << " " << length;
    }
  }
}

// Keys typed in advance; waiting for a key when none is left means no key.
class ScriptedKeys : public KeyInput {
 public:
  explicit ScriptedKeys(std::string keys) : keys_(keys.begin(), keys.end()) {}
  bool keyPressed() override { return !keys_.empty(); }
  uint8_t readKey() override {
    if (keys_.empty()) return 0;
    const uint8_t key = static_cast<uint8_t>(keys_.front());
    keys_.pop_front();
    return key;
  }
  size_t left() const { return keys_.size(); }

 private:
  std::deque<char> keys_;
};

TEST(DeviceKeys, PauseStopAndDrop) {
  const struct {
    const char* name;
    std::string keys;
    DeviceKeyAction action;
    size_t keysLeft;
  } cases[] = {
      {"no key", "", DeviceKeyAction::Write, 0},
      {"other key dropped", "x", DeviceKeyAction::Write, 0},
      {"one key a line", "xy", DeviceKeyAction::Write, 1},
      {"ctrl-a stops", "\x01", DeviceKeyAction::Stop, 0},
      {"ctrl-c stops", "\x03", DeviceKeyAction::Stop, 0},
      {"ctrl-s waits for a key and drops it", "\x13q", DeviceKeyAction::Write, 0},
      {"the key that ends a pause does not stop", "\x13\x03", DeviceKeyAction::Write, 0},
      {"keys after the pause wait their turn", "\x13q\x01", DeviceKeyAction::Write, 1},
  };
  for (const auto& c : cases) {
    ScriptedKeys keys(c.keys);
    EXPECT_EQ(checkDeviceKeys(keys), c.action) << c.name;
    EXPECT_EQ(keys.left(), c.keysLeft) << c.name;
  }
}

}  // namespace
}  // namespace ledgra

namespace ledgra {
namespace {

// A work file that fails while the runs are merged: the output file is not
// touched (a read failure comes while the output is being written).
TEST(SortFile, AFailedMergeLeavesTheOutputAsItWas) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("ledgra-sortfile-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string text;
  std::vector<std::string> lines;
  for (int k = 0; k < 60'000; ++k) lines.push_back(std::to_string(k * 7919 % 60'013) + " line " + std::to_string(k % 7));
  for (const std::string& line : lines) text += line + "\r\n";
  std::ofstream(folder / "in.txt", std::ios::binary) << text;
  const SortRecord record{(folder / "in.txt").string(), (folder / "out.txt").string(), 80,
                          {{SortKey::kAscending, 1, 6}}};
  const SortToolSettings small{.memoryBudget = size_t{256} << 10, .threads = 2};
  // The small budget pages the engine's first 32,767 lines through its work
  // file and hands them back from there.
  testing::MemoryWorkFiles counting;
  ASSERT_EQ(sortFile(record, small, counting), 0);
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return a.substr(0, 6) < b.substr(0, 6); });
  std::string expected;
  for (const std::string& line : lines) expected += line + "\r\n";
  {
    std::ifstream sorted(folder / "out.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(sorted), {}), expected);
  }
  const struct {
    int failWriteAt;
    int failReadAt;
    int exitCode;
  } cases[] = {{counting.writes, 0, SortWriteError}, {0, counting.reads, SortReadError}};
  for (const auto& c : cases) {
    std::ofstream(folder / "out.txt", std::ios::binary) << "keep";
    testing::MemoryWorkFiles files;
    files.failWriteAt = c.failWriteAt;
    files.failReadAt = c.failReadAt;
    EXPECT_EQ(sortFile(record, small, files), c.exitCode);
    std::ifstream kept(folder / "out.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep") << c.exitCode;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ledgra
