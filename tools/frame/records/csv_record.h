#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/frame/record_codec.h"

namespace ledgra {

// How the comma-delimited tool writes one field. A byte outside these three
// values leaves the field out of the line.
enum CsvFieldType : uint8_t {
  kCsvTrimmedAlpha = 0,
  kCsvNumeric = 1,
  kCsvAlpha = 2,
};

// One field of a comma-delimited line: a column range and its type. 3 bytes.
struct CsvField {
  static constexpr size_t kSize = 3;

  uint8_t start = 0;
  uint8_t length = 0;
  uint8_t fieldType = kCsvTrimmedAlpha;  // kept as stored, even outside the three types

  static CsvField decode(const RecordReader& record, size_t offset) {
    return {record.u8(offset), record.u8(offset + 1), record.u8(offset + 2)};
  }
  void encode(RecordWriter& record, size_t offset) const {
    record.u8(offset, start);
    record.u8(offset + 1, length);
    record.u8(offset + 2, fieldType);
  }
  bool operator==(const CsvField&) const = default;
};

// Directive record of the comma-delimited tool: the fields of every output
// line, in order.
struct CsvRecord {
  static constexpr size_t kSize = 567;
  static constexpr size_t kInputFile = 0;
  static constexpr size_t kOutputFile = 80;
  // A string of capacity 255 that the tool ignores; a new record leaves it empty.
  static constexpr size_t kReserved = 160;
  static constexpr size_t kFieldCount = 416;
  static constexpr size_t kFields = 417;

  std::string inputFile;
  std::string outputFile;
  std::vector<CsvField> fields;  // at most 50

  static CsvRecord decode(const RecordReader& record);
  RecordBytes encode() const;
};

}  // namespace ledgra
