#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/frame/field_spec.h"
#include "tools/frame/record_codec.h"

namespace ledgra {

// Directive record of the calculation tool: an equation over the fields F1 to
// F9 of every input line, and whether results are written as reals.
struct CalcRecord {
  static constexpr size_t kSize = 519;
  static constexpr size_t kInputFile = 0;
  static constexpr size_t kOutputFile = 80;
  static constexpr size_t kEquation = 160;
  static constexpr size_t kEquationCapacity = 255;
  static constexpr size_t kRealOutput = 416;
  static constexpr size_t kFieldCount = 417;  // 16-bit
  static constexpr size_t kFields = 419;

  std::string inputFile;
  std::string outputFile;  // "CON" writes standard output
  std::string equation;
  bool realOutput = false;
  // Fields defined in the shell; the tool reads every entry whatever it says.
  uint16_t fieldCount = 0;
  std::array<ColumnRange, kTableSlots> fields{};  // fields[0] is F1

  static CalcRecord decode(const RecordReader& record);
  RecordBytes encode() const;
};

}  // namespace ledgra
