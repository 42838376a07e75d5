/*
 * Maps the count-multiples record to and from its 266 bytes, passing over the working space when
 * reading.
 */
#include "tools/frame/records/count_multiples_record.h"

namespace ledgra {

CountMultiplesRecord CountMultiplesRecord::decode(const RecordReader& record) {
  CountMultiplesRecord count;
  count.inputFile = record.str(kInputFile, kNameCapacity);
  count.outputFile = record.str(kOutputFile, kNameCapacity);
  count.wholeLine = record.boolean(kWholeLine);
  count.fields = readTable<ColumnRange>(record, kFieldCount, kFields, "fieldCount");
  return count;
}

RecordBytes CountMultiplesRecord::encode() const {
  RecordWriter record(kSize);
  record.str(kInputFile, kNameCapacity, inputFile);
  record.str(kOutputFile, kNameCapacity, outputFile);
  record.boolean(kWholeLine, wholeLine);
  // Working bytes from a decoded file are not kept, so writing the record back clears them.
  record.u32(kRunCount, 0);
  writeTable(record, kFieldCount, kFields, fields);
  return std::move(record).bytes();
}

}  // namespace ledgra
