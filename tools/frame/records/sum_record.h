#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/frame/real48.h"
#include "tools/frame/record_codec.h"

namespace ledgra {

// One column range to total. 9 bytes in a record. The starting total keeps
// its six bytes as stored: a 32-bit integer in the first four for an integer
// sum, a 6-byte real for a real sum.
struct SumField {
  static constexpr size_t kSize = 9;
  static constexpr size_t kStart = 0;
  static constexpr size_t kLength = 1;
  static constexpr size_t kSumType = 2;
  static constexpr size_t kTotal = 3;

  uint8_t start = 0;
  uint8_t length = 0;
  uint8_t sumType = 0;  // 0 = integer sum; any other value = real sum
  std::array<uint8_t, kReal48Size> total{};

  bool isIntegerSum() const { return sumType == 0; }
  int32_t integerTotal() const;
  double realTotal() const;

  static SumField integerSum(uint8_t start, uint8_t length) { return {start, length, 0, {}}; }
  static SumField realSum(uint8_t start, uint8_t length) { return {start, length, 1, {}}; }

  static SumField decode(const RecordReader& record, size_t offset);
  void encode(RecordWriter& record, size_t offset) const;

  bool operator==(const SumField&) const = default;
};

// Directive record of the column sum tool: each field's total over all
// lines, written as one line.
struct SumRecord {
  static constexpr size_t kSize = 611;
  static constexpr size_t kInputFile = 0;
  static constexpr size_t kOutputFile = 80;
  static constexpr size_t kFieldCount = 160;
  static constexpr size_t kFields = 161;

  std::string inputFile;
  std::string outputFile;
  std::vector<SumField> fields;  // at most 50

  static SumRecord decode(const RecordReader& record);
  RecordBytes encode() const;
};

}  // namespace ledgra
