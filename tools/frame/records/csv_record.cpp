/*
 * Maps the comma-delimited record to and from its 567 bytes.
 */
#include "tools/frame/records/csv_record.h"

namespace ledgra {

CsvRecord CsvRecord::decode(const RecordReader& record) {
  CsvRecord csv;
  csv.inputFile = record.str(kInputFile, kNameCapacity);
  csv.outputFile = record.str(kOutputFile, kNameCapacity);
  csv.fields = readTable<CsvField>(record, kFieldCount, kFields, "fieldCount");
  return csv;
}

RecordBytes CsvRecord::encode() const {
  // The reserved string is not written below, so its length byte stays 0 and it reads as empty.
  RecordWriter record(kSize);
  record.str(kInputFile, kNameCapacity, inputFile);
  record.str(kOutputFile, kNameCapacity, outputFile);
  writeTable(record, kFieldCount, kFields, fields);
  return std::move(record).bytes();
}

}  // namespace ledgra
