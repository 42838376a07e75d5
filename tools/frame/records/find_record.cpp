/*
 * Maps the row selection record to and from its 2462 bytes, leaving each 46-byte condition to code
 * its own part at the offset the table gives it.
 */
#include "tools/frame/records/find_record.h"

namespace ledgra {

// 162 + 46 * 50 = 2462: the table must end exactly at the record's end, or the last slots would
// not fit or bytes would be left over.
static_assert(FindRecord::kConditions + FindCondition::kSize * kTableSlots == FindRecord::kSize);

// Positions are relative to the condition's own start: the second one starts at 162 + 46 = 208, so
// its value's length byte is at 213.
FindCondition FindCondition::decode(const RecordReader& record, size_t offset) {
  FindCondition condition;
  condition.connective = record.u8(offset + kConnective);
  condition.operatorCode = record.u8(offset + kOperator);
  condition.start = record.u8(offset + kStart);
  condition.length = record.u8(offset + kLength);
  // Kept as stored although it is working data, so it survives a round trip and counts in
  // operator==.
  condition.matched = record.u8(offset + kMatched);
  condition.value = record.str(offset + kValue, kValueCapacity);
  return condition;
}

void FindCondition::encode(RecordWriter& record, size_t offset) const {
  record.u8(offset + kConnective, connective);
  record.u8(offset + kOperator, operatorCode);
  record.u8(offset + kStart, start);
  record.u8(offset + kLength, length);
  record.u8(offset + kMatched, matched);
  record.str(offset + kValue, kValueCapacity, value);
}

FindRecord FindRecord::decode(const RecordReader& record) {
  FindRecord find;
  find.inputFile = record.str(kInputFile, kNameCapacity);
  find.outputFile = record.str(kOutputFile, kNameCapacity);
  find.ignoreCase = record.boolean(kIgnoreCase);
  find.conditions = readTable<FindCondition>(record, kConditionCount, kConditions, "conditionCount");
  return find;
}

RecordBytes FindRecord::encode() const {
  RecordWriter record(kSize);
  record.str(kInputFile, kNameCapacity, inputFile);
  record.str(kOutputFile, kNameCapacity, outputFile);
  record.boolean(kIgnoreCase, ignoreCase);
  writeTable(record, kConditionCount, kConditions, conditions);
  return std::move(record).bytes();
}

}  // namespace ledgra
