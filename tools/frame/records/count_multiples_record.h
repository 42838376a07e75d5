#pragma once

#include <string>
#include <vector>

#include "tools/frame/field_spec.h"
#include "tools/frame/record_codec.h"

namespace ledgra {

// Directive record of the count-multiples tool: the key fields that make a
// run, and whether a run's report shows its whole first line or only the
// key fields.
struct CountMultiplesRecord {
  static constexpr size_t kSize = 266;
  static constexpr size_t kInputFile = 0;
  static constexpr size_t kOutputFile = 80;
  static constexpr size_t kFieldCount = 160;
  static constexpr size_t kWholeLine = 161;
  // Four bytes the tool may use as working space; what the file holds there
  // is ignored, and a new record carries 0.
  static constexpr size_t kRunCount = 162;
  static constexpr size_t kFields = 166;

  std::string inputFile;
  std::string outputFile;
  bool wholeLine = false;           // any non-zero byte; written as 1
  std::vector<ColumnRange> fields;  // at most 50

  static CountMultiplesRecord decode(const RecordReader& record);
  RecordBytes encode() const;
};

}  // namespace ledgra
