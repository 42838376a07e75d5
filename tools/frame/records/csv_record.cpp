#include "tools/frame/records/csv_record.h"

#include <algorithm>

namespace ledgra {

CsvRecord CsvRecord::decode(const RecordReader& record) {
  CsvRecord csv;
  csv.inputFile = record.str(kInputFile, kNameCapacity);
  csv.outputFile = record.str(kOutputFile, kNameCapacity);
  const int fieldCount = record.count(kFieldCount, "fieldCount");
  for (int i = 0; i < fieldCount; ++i) csv.fields.push_back(CsvField::decode(record, kFields + CsvField::kSize * i));
  return csv;
}

RecordBytes CsvRecord::encode() const {
  RecordWriter record(kSize);
  record.str(kInputFile, kNameCapacity, inputFile);
  record.str(kOutputFile, kNameCapacity, outputFile);
  const size_t fieldCount = std::min<size_t>(fields.size(), kTableSlots);
  record.u8(kFieldCount, static_cast<uint8_t>(fieldCount));
  for (size_t i = 0; i < fieldCount; ++i) fields[i].encode(record, kFields + CsvField::kSize * i);
  return std::move(record).bytes();
}

}  // namespace ledgra
