/*
 * Converts a JoinRecord to and from its 453-byte form. Single fields go straight to fixed offsets,
 * while the two column range tables share a pair of helpers that differ only in the offsets passed
 * in. The order of the calls is free, since each names its own offset.
 */
#include "tools/frame/records/join_record.h"

#include <algorithm>

namespace ledgra {
namespace {

// The count is checked before any range is read; one above 50 throws RecordFormatError carrying
// `fieldName`, which tells the caller which of the two tables is bad.
std::vector<ColumnRange> decodeRanges(const RecordReader& record, size_t countOffset,
                                      size_t tableOffset, const char* fieldName) {
  const int count = record.count(countOffset, fieldName);
  std::vector<ColumnRange> ranges;
  for (int i = 0; i < count; ++i)
    ranges.push_back(ColumnRange::decode(record, tableOffset + ColumnRange::kSize * i));
  return ranges;
}

void encodeRanges(RecordWriter& record, size_t countOffset, size_t tableOffset,
                  const std::vector<ColumnRange>& ranges) {
  // Ranges past the 50th are dropped without an error. Table A has room for exactly 50 two-byte
  // ranges, 252 to 351, so a 51st would overwrite the first range of table B at 352.
  const size_t count = std::min<size_t>(ranges.size(), kTableSlots);
  record.u16(countOffset, static_cast<uint16_t>(count));
  for (size_t i = 0; i < count; ++i) ranges[i].encode(record, tableOffset + ColumnRange::kSize * i);
}

}  // namespace

JoinRecord JoinRecord::decode(const RecordReader& record) {
  JoinRecord join;
  join.outputFile = record.str(kOutputFile, kNameCapacity);
  join.inputFileB = record.str(kInputFileB, kNameCapacity);
  join.inputFile = record.str(kInputFile, kNameCapacity);
  join.keyStartA = record.i16(kKeyStartA);
  join.keyLengthA = record.i16(kKeyLengthA);
  join.keyStartB = record.i16(kKeyStartB);
  join.keyLengthB = record.i16(kKeyLengthB);
  // Only the low byte of each 16-bit count is read.
  join.fieldsA = decodeRanges(record, kFieldCountA, kFieldsA, "fieldCountA");
  join.fieldsB = decodeRanges(record, kFieldCountB, kFieldsB, "fieldCountB");
  // Not checked against the three known methods: a 3 decodes as 3 and is encoded as 3 again.
  join.joinMethod = record.u8(kJoinMethod);
  return join;
}

RecordBytes JoinRecord::encode() const {
  RecordWriter record(kSize);
  record.str(kOutputFile, kNameCapacity, outputFile);
  record.str(kInputFileB, kNameCapacity, inputFileB);
  record.str(kInputFile, kNameCapacity, inputFile);
  record.i16(kKeyStartA, keyStartA);
  record.i16(kKeyLengthA, keyLengthA);
  record.i16(kKeyStartB, keyStartB);
  record.i16(kKeyLengthB, keyLengthB);
  encodeRanges(record, kFieldCountA, kFieldsA, fieldsA);
  encodeRanges(record, kFieldCountB, kFieldsB, fieldsB);
  record.u8(kJoinMethod, joinMethod);
  return std::move(record).bytes();
}

}  // namespace ledgra
