/*
 * Maps the column-cut record to and from its 2261 bytes.
 */
#include "tools/frame/records/cut_record.h"

namespace ledgra {

CutRecord CutRecord::decode(const RecordReader& record) {
  CutRecord cut;
  cut.inputFile = record.str(kInputFile, kNameCapacity);
  cut.outputFile = record.str(kOutputFile, kNameCapacity);
  // A count above 50 throws before an entry is decoded, so no partial record comes back.
  cut.fields = readTable<FieldSpec>(record, kFieldCount, kFields, "fieldCount");
  return cut;
}

RecordBytes CutRecord::encode() const {
  RecordWriter record(kSize);
  record.str(kInputFile, kNameCapacity, inputFile);
  record.str(kOutputFile, kNameCapacity, outputFile);
  writeTable(record, kFieldCount, kFields, fields);
  return std::move(record).bytes();
}

}  // namespace ledgra
