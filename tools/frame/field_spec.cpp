#include "tools/frame/field_spec.h"

namespace ledgra {

FieldSpec FieldSpec::decode(const RecordReader& record, size_t offset) {
  FieldSpec spec;
  spec.kind = record.u8(offset);
  if (spec.isColumnRange()) {
    spec.start = record.u8(offset + 1);
    spec.length = record.u8(offset + 2);
  } else {
    spec.literal = record.str(offset + 1, kLiteralCapacity);
  }
  return spec;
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
