#include "tools/frame/records/delete_multiples_record.h"

#include <algorithm>

namespace ledgra {

DeleteMultiplesRecord DeleteMultiplesRecord::decode(const RecordReader& record) {
  DeleteMultiplesRecord deletion;
  deletion.inputFile = record.str(kInputFile, kNameCapacity);
  deletion.outputFile = record.str(kOutputFile, kNameCapacity);
  const int fieldCount = record.count(kFieldCount, "fieldCount");
  for (int i = 0; i < fieldCount; ++i)
    deletion.fields.push_back(ColumnRange::decode(record, kFields + ColumnRange::kSize * i));
  return deletion;
}

RecordBytes DeleteMultiplesRecord::encode() const {
  RecordWriter record(kSize);
  record.str(kInputFile, kNameCapacity, inputFile);
  record.str(kOutputFile, kNameCapacity, outputFile);
  const size_t fieldCount = std::min<size_t>(fields.size(), kTableSlots);
  record.u8(kFieldCount, static_cast<uint8_t>(fieldCount));
  for (size_t i = 0; i < fieldCount; ++i) fields[i].encode(record, kFields + ColumnRange::kSize * i);
  return std::move(record).bytes();
}

}  // namespace ledgra
