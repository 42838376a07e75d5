#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/frame/record_codec.h"

namespace ledgra {

// One key field of a sort: a column range with its direction. 3 bytes.
struct SortKey {
  static constexpr size_t kSize = 3;
  static constexpr uint8_t kAscending = 1;  // any other order byte is descending
  static constexpr uint8_t kDescending = 2;  // what the shell writes

  uint8_t order = kAscending;
  uint8_t start = 0;
  uint8_t length = 0;

  bool ascending() const { return order == kAscending; }
  bool operator==(const SortKey&) const = default;
};

// Directive record of the sort tool: every line becomes one item of
// `recordSize` bytes, ordered by the keys in turn.
struct SortRecord {
  static constexpr size_t kSize = 314;
  static constexpr size_t kInputFile = 0;
  static constexpr size_t kOutputFile = 80;
  static constexpr size_t kKeyCount = 160;  // 16-bit
  static constexpr size_t kRecordSize = 162;  // 16-bit signed
  static constexpr size_t kKeys = 164;
  static constexpr int16_t kShellRecordSize = 80;

  std::string inputFile;
  std::string outputFile;
  int16_t recordSize = kShellRecordSize;
  std::vector<SortKey> keys;  // at most 50

  static SortRecord decode(const RecordReader& record);
  RecordBytes encode() const;
};

}  // namespace ledgra
