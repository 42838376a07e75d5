#pragma once

#include <string>
#include <vector>

#include "tools/frame/field_spec.h"
#include "tools/frame/record_codec.h"

namespace ledgra {

// Directive record of the column-cut tool: the output line is put together
// from the fields in order.
struct CutRecord {
  static constexpr size_t kSize = 2261;
  static constexpr size_t kInputFile = 0;
  static constexpr size_t kOutputFile = 80;
  static constexpr size_t kFieldCount = 160;
  static constexpr size_t kFields = 161;

  std::string inputFile;
  std::string outputFile;
  std::vector<FieldSpec> fields;  // at most 50

  static CutRecord decode(const RecordReader& record);
  RecordBytes encode() const;
};

}  // namespace ledgra
