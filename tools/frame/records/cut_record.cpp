#include "tools/frame/records/cut_record.h"

namespace ledgra {

CutRecord CutRecord::decode(const RecordReader& record) {
  CutRecord cut;
  cut.inputFile = record.str(kInputFile, kNameCapacity);
  cut.outputFile = record.str(kOutputFile, kNameCapacity);
  const int count = record.count(kFieldCount, "fieldCount");
  for (int i = 0; i < count; ++i)
    cut.fields.push_back(FieldSpec::decode(record, kFields + FieldSpec::kSize * i));
  return cut;
}

RecordBytes CutRecord::encode() const {
  RecordWriter record(kSize);
  record.str(kInputFile, kNameCapacity, inputFile);
  record.str(kOutputFile, kNameCapacity, outputFile);
  const size_t count = std::min<size_t>(fields.size(), kTableSlots);
  record.u8(kFieldCount, static_cast<uint8_t>(count));
  for (size_t i = 0; i < count; ++i) fields[i].encode(record, kFields + FieldSpec::kSize * i);
  return std::move(record).bytes();
}

}  // namespace ledgra
