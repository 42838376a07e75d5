#pragma once

#include <string>

#include "tools/frame/record_codec.h"

namespace ledgra {

// Directive record of the fixed-field tool: the characters that separate
// the fields of its delimited input.
struct FixRecord {
  static constexpr size_t kSize = 416;
  static constexpr size_t kInputFile = 0;
  static constexpr size_t kOutputFile = 80;
  static constexpr size_t kDelimiters = 160;
  static constexpr size_t kDelimitersCapacity = 255;

  std::string inputFile;
  std::string outputFile;
  std::string delimiters;  // empty: the blank

  static FixRecord decode(const RecordReader& record);
  RecordBytes encode() const;
};

}  // namespace ledgra
