#include "tools/frame/records/count_multiples_record.h"

#include <algorithm>

namespace ledgra {

CountMultiplesRecord CountMultiplesRecord::decode(const RecordReader& record) {
  CountMultiplesRecord count;
  count.inputFile = record.str(kInputFile, kNameCapacity);
  count.outputFile = record.str(kOutputFile, kNameCapacity);
  count.wholeLine = record.boolean(kWholeLine);
  const int fieldCount = record.count(kFieldCount, "fieldCount");
  for (int i = 0; i < fieldCount; ++i)
    count.fields.push_back(ColumnRange::decode(record, kFields + ColumnRange::kSize * i));
  return count;
}

RecordBytes CountMultiplesRecord::encode() const {
  RecordWriter record(kSize);
  record.str(kInputFile, kNameCapacity, inputFile);
  record.str(kOutputFile, kNameCapacity, outputFile);
  record.boolean(kWholeLine, wholeLine);
  record.u32(kRunCount, 0);
  const size_t fieldCount = std::min<size_t>(fields.size(), kTableSlots);
  record.u8(kFieldCount, static_cast<uint8_t>(fieldCount));
  for (size_t i = 0; i < fieldCount; ++i) fields[i].encode(record, kFields + ColumnRange::kSize * i);
  return std::move(record).bytes();
}

}  // namespace ledgra
