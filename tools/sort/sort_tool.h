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
// the rest of the item carries nothing. The item must hold the line.
void packLine(std::string_view line, std::span<uint8_t> item);
inline std::string_view itemLine(const uint8_t* item) {
  return {reinterpret_cast<const char*>(item + 1), item[0]};
}

// Orders lines by their key fields in turn: the first key whose fields
// differ decides, ascending or descending; lines equal in every key (or
// with no keys) are not ordered.
class LineOrder {
 public:
  explicit LineOrder(const std::vector<SortKey>& keys);
  bool before(std::string_view a, std::string_view b) const;
  bool operator()(const uint8_t* a, const uint8_t* b) const { return before(itemLine(a), itemLine(b)); }

 private:
  struct Key {
    int start;
    int length;
    bool ascending;
  };
  std::vector<Key> keys_;
};

// What the keyboard says before the next line goes to a device: Ctrl+S
// waits for another key (read and dropped), Ctrl+A and Ctrl+C stop the
// output, any other key is dropped.
enum class DeviceKeyAction { Write, Stop };
DeviceKeyAction checkDeviceKeys(KeyInput& keyboard);

// Sorts the record's input into its output with `engine` and reports on the
// console (standard error when the lines go to standard output). Returns
// the exit code: 0 when sorted, 1 when the output cannot be created or a
// line is too long for the record size, else the engine's result number;
// every failure is explained by a line on standard error.
int sortFile(const SortRecord& record, SortEngine& engine, size_t memoryBudget = kDefaultSortMemory);

int sortMain(int argc, char** argv);

}  // namespace ledgra
