#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/device_keyboard.h"
#include "tools/frame/records/sort_record.h"
#include "tools/frame/tool_frame.h"
#include "tools/sort/sort_engine.h"

namespace ledgra {

// A line as an item of the engine: its length byte, then its characters;
// the rest of the item carries nothing. The item must hold the line, which
// it does for every line shorter than the item. A length above 252 does not
// fit the byte: the byte then says that the line fills the item, that it
// leaves one byte spare, or that the item's last two bytes give the number
// of spare bytes.
inline constexpr uint8_t kLongestInLengthByte = 252;
inline constexpr uint8_t kLineFillsItem = 253;
inline constexpr uint8_t kLineLeavesOneByte = 254;
inline constexpr uint8_t kSpareCountAtEnd = 255;

void packLine(std::string_view line, std::span<uint8_t> item);
inline std::string_view itemLine(const uint8_t* item, size_t itemSize) {
  size_t length = item[0];
  if (length > kLongestInLengthByte) {
    size_t spare = 0;
    if (item[0] == kLineLeavesOneByte) spare = 1;
    if (item[0] == kSpareCountAtEnd) spare = item[itemSize - 2] | size_t{item[itemSize - 1]} << 8;
    length = itemSize - 1 - spare;
  }
  return {reinterpret_cast<const char*>(item + 1), length};
}

// Orders lines by their key fields in turn: the first key whose fields
// differ decides, ascending or descending; lines equal in every key (or
// with no keys) are not ordered.
class LineOrder {
 public:
  LineOrder(const std::vector<SortKey>& keys, size_t itemSize);
  bool before(std::string_view a, std::string_view b) const;
  bool operator()(const uint8_t* a, const uint8_t* b) const {
    return before(itemLine(a, itemSize_), itemLine(b, itemSize_));
  }

 private:
  struct Key {
    int start;
    int length;
    bool ascending;
  };
  std::vector<Key> keys_;
  size_t itemSize_;
};

// What the keyboard says before the next line goes to a device: Ctrl+S
// waits for another key (read and dropped), Ctrl+A and Ctrl+C stop the
// output, any other key is dropped.
enum class DeviceKeyAction { Write, Stop };
DeviceKeyAction checkDeviceKeys(KeyInput& keyboard);

// Sorts the record's input into its output with `engine` and reports on the
// console. Returns the exit code: 0 when sorted, 1 when the output cannot be
// created or a line is too long for the record size, else the engine's
// result number.
int sortFile(const SortRecord& record, SortEngine& engine, size_t memoryBudget = kDefaultSortMemory);

int sortMain(int argc, char** argv);

}  // namespace ledgra
