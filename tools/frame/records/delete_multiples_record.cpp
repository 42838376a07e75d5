/*
 * Maps the delete-multiples record to and from its 261 bytes, with the count right before the
 * entries.
 */
#include "tools/frame/records/delete_multiples_record.h"

namespace ledgra {

DeleteMultiplesRecord DeleteMultiplesRecord::decode(const RecordReader& record) {
  DeleteMultiplesRecord deletion;
  deletion.inputFile = record.str(kInputFile, kNameCapacity);
  deletion.outputFile = record.str(kOutputFile, kNameCapacity);
  deletion.fields = readTable<ColumnRange>(record, kFieldCount, kFields, "fieldCount");
  return deletion;
}

RecordBytes DeleteMultiplesRecord::encode() const {
  RecordWriter record(kSize);
  record.str(kInputFile, kNameCapacity, inputFile);
  record.str(kOutputFile, kNameCapacity, outputFile);
  // Entries past the 50th are dropped without an error, and the stored count then says 50.
  writeTable(record, kFieldCount, kFields, fields);
  return std::move(record).bytes();
}

}  // namespace ledgra
