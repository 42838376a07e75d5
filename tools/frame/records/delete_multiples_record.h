#pragma once

#include <string>
#include <vector>

#include "tools/frame/field_spec.h"
#include "tools/frame/record_codec.h"

namespace ledgra {

// Directive record of the delete-multiples tool: the key fields that make a
// run, of which only the first line is kept.
struct DeleteMultiplesRecord {
  static constexpr size_t kSize = 261;
  static constexpr size_t kInputFile = 0;
  static constexpr size_t kOutputFile = 80;
  static constexpr size_t kFieldCount = 160;
  static constexpr size_t kFields = 161;

  std::string inputFile;
  std::string outputFile;
  std::vector<ColumnRange> fields;  // at most 50

  static DeleteMultiplesRecord decode(const RecordReader& record);
  RecordBytes encode() const;
};

}  // namespace ledgra
