/*
 * Converts a SortRecord to and from its 314 bytes, the keys packed three bytes apiece from offset
 * 164. Decoding refuses a key count above 50; encoding keeps the first 50 keys and drops the rest.
 */
#include "tools/frame/records/sort_record.h"

#include <algorithm>

namespace ledgra {

SortRecord SortRecord::decode(const RecordReader& record) {
  SortRecord sort;
  sort.inputFile = record.str(kInputFile, kNameCapacity);
  sort.outputFile = record.str(kOutputFile, kNameCapacity);
  sort.recordSize = record.i16(kRecordSize);
  // The key count is a 16-bit field; read unsigned, a negative one is above 50 too.
  const int count = record.u16(kKeyCount);
  if (count > kTableSlots) throw RecordFormatError("keyCount");
  for (int i = 0; i < count; ++i) {
    // Key 1 starts at 164 + 3 = 167; key 49 starts at 311 and its last byte, 313, ends the record.
    const size_t entry = kKeys + SortKey::kSize * static_cast<size_t>(i);
    sort.keys.push_back({record.u8(entry), record.u8(entry + 1), record.u8(entry + 2)});
  }
  return sort;
}

RecordBytes SortRecord::encode() const {
  RecordWriter record(kSize);
  record.str(kInputFile, kNameCapacity, inputFile);
  record.str(kOutputFile, kNameCapacity, outputFile);
  record.i16(kRecordSize, recordSize);
  const size_t count = std::min<size_t>(keys.size(), kTableSlots);
  record.u16(kKeyCount, static_cast<uint16_t>(count));
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = kKeys + SortKey::kSize * i;
    // The order byte is written as held, so a descending value other than 2 survives a round trip.
    record.u8(entry, keys[i].order);
    record.u8(entry + 1, keys[i].start);
    record.u8(entry + 2, keys[i].length);
  }
  return std::move(record).bytes();
}

}  // namespace ledgra
