#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/frame/field_spec.h"
#include "tools/frame/record_codec.h"

namespace ledgra {

// Directive record of the join tool: two inputs paired by position or by
// equal keys, each output line the chosen fields of A then those of B.
struct JoinRecord {
  static constexpr size_t kSize = 453;
  static constexpr size_t kOutputFile = 0;
  static constexpr size_t kInputFileB = 80;
  static constexpr size_t kInputFile = 160;
  static constexpr size_t kKeyStartA = 240;
  static constexpr size_t kKeyLengthA = 242;
  static constexpr size_t kKeyStartB = 244;
  static constexpr size_t kKeyLengthB = 246;
  static constexpr size_t kFieldCountA = 248;  // 16 bits; its low byte counts
  static constexpr size_t kFieldCountB = 250;
  static constexpr size_t kFieldsA = 252;
  static constexpr size_t kFieldsB = 352;
  static constexpr size_t kJoinMethod = 452;

  // The values `joinMethod` may hold.
  static constexpr uint8_t kByPosition = 0;
  static constexpr uint8_t kManyToOne = 1;
  static constexpr uint8_t kManyToMany = 2;

  std::string outputFile;
  std::string inputFileB;
  std::string inputFile;
  int16_t keyStartA = 0;
  int16_t keyLengthA = 0;
  int16_t keyStartB = 0;
  int16_t keyLengthB = 0;
  std::vector<ColumnRange> fieldsA;  // at most 50
  std::vector<ColumnRange> fieldsB;  // at most 50
  uint8_t joinMethod = kByPosition;  // kept as stored; the tool refuses others

  static JoinRecord decode(const RecordReader& record);
  RecordBytes encode() const;
};

}  // namespace ledgra
