#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/frame/record_codec.h"

namespace ledgra {

// One column of a report: a column range of the input line under a heading.
// 24 bytes in a record.
struct ReportField {
  static constexpr size_t kSize = 24;
  static constexpr size_t kHeadingCapacity = 20;
  static constexpr size_t kHeading = 0;
  static constexpr size_t kStart = 21;
  static constexpr size_t kLength = 22;
  static constexpr size_t kWidth = 23;

  std::string heading;  // empty: "FLD" and the field's number
  uint8_t start = 0;
  uint8_t length = 0;
  uint8_t width = 0;  // left 0 by the shell; the report writer computes its own

  static ReportField decode(const RecordReader& record, size_t offset);
  void encode(RecordWriter& record, size_t offset) const;
  bool operator==(const ReportField&) const = default;
};

// Directive record of the report writer: page geometry, titles, footers and
// the report's columns.
struct ReportRecord {
  static constexpr size_t kSize = 2902;
  static constexpr size_t kLineSize = 0;
  static constexpr size_t kPageLength = 2;
  static constexpr size_t kTitles = 4;
  static constexpr size_t kFooters = 772;
  static constexpr size_t kTextSize = 256;  // each title and footer
  static constexpr size_t kTextCapacity = 255;
  static constexpr size_t kInputFile = 1540;
  static constexpr size_t kOutputFile = 1620;
  static constexpr size_t kFieldCount = 1700;  // 16 bits, signed
  static constexpr size_t kFields = 1702;

  int16_t lineSize = 80;
  int16_t pageLength = 66;
  std::array<std::string, 3> titles;
  std::array<std::string, 3> footers;
  std::string inputFile;
  std::string outputFile;  // empty: standard output
  std::vector<ReportField> fields;  // at most 50

  static ReportRecord decode(const RecordReader& record);
  RecordBytes encode() const;
};

}  // namespace ledgra
