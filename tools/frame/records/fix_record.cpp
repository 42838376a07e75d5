/*
 * Moves two file names and a delimiter set between a FixRecord and its 416 bytes; decode and
 * encode must use the same offsets and capacities to mirror each other.
 */
#include "tools/frame/records/fix_record.h"

namespace ledgra {

FixRecord FixRecord::decode(const RecordReader& record) {
  FixRecord fix;
  fix.inputFile = record.str(kInputFile, kNameCapacity);
  fix.outputFile = record.str(kOutputFile, kNameCapacity);
  fix.delimiters = record.str(kDelimiters, kDelimitersCapacity);
  return fix;
}

RecordBytes FixRecord::encode() const {
  RecordWriter record(kSize);
  record.str(kInputFile, kNameCapacity, inputFile);
  record.str(kOutputFile, kNameCapacity, outputFile);
  // Longer text is cut to the capacity: 300 delimiters are stored as 255.
  record.str(kDelimiters, kDelimitersCapacity, delimiters);
  return std::move(record).bytes();
}

}  // namespace ledgra
