#pragma once

#include <cstdint>
#include <string>

#include "tools/frame/record_codec.h"

namespace ledgra {

// One piece of an output line: a column range of the input line (kind 0) or
// a literal text (any other kind). 42 bytes in a record.
struct FieldSpec {
  static constexpr size_t kSize = 42;
  static constexpr size_t kLiteralCapacity = 40;

  uint8_t kind = 0;
  uint8_t start = 0;
  uint8_t length = 0;
  std::string literal;

  bool isColumnRange() const { return kind == 0; }
  static FieldSpec columns(uint8_t start, uint8_t length) { return {0, start, length, {}}; }
  static FieldSpec text(std::string literal) { return {1, 0, 0, std::move(literal)}; }

  static FieldSpec decode(const RecordReader& record, size_t offset);
  void encode(RecordWriter& record, size_t offset) const;

  bool operator==(const FieldSpec&) const = default;
};

// A column range of a line: first column (from 1) and length. 2 bytes.
struct ColumnRange {
  static constexpr size_t kSize = 2;

  uint8_t start = 0;
  uint8_t length = 0;

  static ColumnRange decode(const RecordReader& record, size_t offset) {
    return {record.u8(offset), record.u8(offset + 1)};
  }
  void encode(RecordWriter& record, size_t offset) const {
    record.u8(offset, start);
    record.u8(offset + 1, length);
  }
  bool operator==(const ColumnRange&) const = default;
};

}  // namespace ledgra
