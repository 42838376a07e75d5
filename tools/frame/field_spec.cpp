/*
 * Moves a FieldSpec into and out of its place in a record. The kind byte comes first and decides
 * how the bytes after it are read: start and length for a column range, otherwise a literal.
 * decode and encode must therefore agree on every offset.
 */
#include "tools/frame/field_spec.h"

namespace ledgra {

FieldSpec FieldSpec::decode(const RecordReader& record, size_t offset) {
  FieldSpec field;
  field.kind = record.u8(offset);
  if (field.isColumnRange()) {
    field.start = record.u8(offset + 1);
    field.length = record.u8(offset + 2);
  } else {
    field.literal = record.str(offset + 1, kLiteralCapacity);
  }
  return field;
}

void FieldSpec::encode(RecordWriter& record, size_t offset) const {
  record.u8(offset, kind);
  if (isColumnRange()) {
    record.u8(offset + 1, start);
    record.u8(offset + 2, length);
  } else {
    record.str(offset + 1, kLiteralCapacity, literal);
  }
}

}  // namespace ledgra
