#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/frame/record_codec.h"

namespace ledgra {

// How a condition joins the conditions before it.
enum FindConnective : uint8_t {
  kConnectiveOr = 1,
  kConnectiveAnd = 2,
  kConnectiveFirst = 255,  // the first condition; it acts as OR
};

// How a condition compares its field text with its value.
enum FindOperator : uint8_t {
  kOperatorEqual = 1,
  kOperatorLess = 2,
  kOperatorGreater = 3,
  kOperatorLessOrEqual = 4,
  kOperatorGreaterOrEqual = 5,
  kOperatorNotEqual = 6,
  kOperatorIn = 7,  // the value occurs in the field text
};

// One condition on a column range of the line. 46 bytes in a record. The
// connective and operator keep their bytes as stored, so a value outside
// the format reaches the tool, which decides what it means.
struct FindCondition {
  static constexpr size_t kSize = 46;
  static constexpr size_t kConnective = 0;
  static constexpr size_t kOperator = 1;
  static constexpr size_t kStart = 2;
  static constexpr size_t kLength = 3;
  static constexpr size_t kMatched = 4;
  static constexpr size_t kValue = 5;
  static constexpr size_t kValueCapacity = 40;

  uint8_t connective = kConnectiveFirst;
  uint8_t operatorCode = kOperatorEqual;
  uint8_t start = 0;
  uint8_t length = 0;
  uint8_t matched = 0;  // working byte: the result for the current line
  std::string value;

  static FindCondition decode(const RecordReader& record, size_t offset);
  void encode(RecordWriter& record, size_t offset) const;

  bool operator==(const FindCondition&) const = default;
};

// Directive record of the row selection tool: a line is copied when the
// conditions, joined left to right, hold for it.
struct FindRecord {
  static constexpr size_t kSize = 2462;
  static constexpr size_t kInputFile = 0;
  static constexpr size_t kOutputFile = 80;
  static constexpr size_t kIgnoreCase = 160;
  static constexpr size_t kConditionCount = 161;
  static constexpr size_t kConditions = 162;

  std::string inputFile;
  std::string outputFile;
  bool ignoreCase = false;
  std::vector<FindCondition> conditions;  // at most 50

  static FindRecord decode(const RecordReader& record);
  RecordBytes encode() const;
};

}  // namespace ledgra
