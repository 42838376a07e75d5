/*
 * Converts a SumRecord to and from its 611 bytes. Each field's starting total travels as six raw
 * bytes, and is turned into a number only when integerTotal or realTotal is called, so encoding
 * gives back the same bytes whatever the sum type.
 */
#include "tools/frame/records/sum_record.h"

#include <algorithm>

namespace ledgra {

// Both sizes are tied to their parts at compile time: 161 + 9 * 50 = 611 and 3 + 6 = 9.
static_assert(SumRecord::kFields + SumField::kSize * kTableSlots == SumRecord::kSize);
static_assert(SumField::kTotal + kReal48Size == SumField::kSize);

// Reads the first four bytes and ignores the last two. Neither this nor realTotal looks at
// `sumType`, so the caller must choose by isIntegerSum.
int32_t SumField::integerTotal() const { return RecordReader(total).i32(0); }

double SumField::realTotal() const { return decodeReal48(total); }

SumField SumField::decode(const RecordReader& record, size_t offset) {
  SumField field;
  field.start = record.u8(offset + kStart);
  field.length = record.u8(offset + kLength);
  field.sumType = record.u8(offset + kSumType);
  const auto total = record.bytes(offset + kTotal, kReal48Size);
  std::copy(total.begin(), total.end(), field.total.begin());
  return field;
}

void SumField::encode(RecordWriter& record, size_t offset) const {
  record.u8(offset + kStart, start);
  record.u8(offset + kLength, length);
  record.u8(offset + kSumType, sumType);
  record.bytes(offset + kTotal, total);
}

SumRecord SumRecord::decode(const RecordReader& record) {
  SumRecord sum;
  sum.inputFile = record.str(kInputFile, kNameCapacity);
  sum.outputFile = record.str(kOutputFile, kNameCapacity);
  sum.fields = readTable<SumField>(record, kFieldCount, kFields, "fieldCount");
  return sum;
}

RecordBytes SumRecord::encode() const {
  RecordWriter record(kSize);
  record.str(kInputFile, kNameCapacity, inputFile);
  record.str(kOutputFile, kNameCapacity, outputFile);
  writeTable(record, kFieldCount, kFields, fields);
  return std::move(record).bytes();
}

}  // namespace ledgra
