#include "tools/frame/records/find_record.h"

#include <algorithm>

namespace ledgra {

static_assert(FindRecord::kConditions + FindCondition::kSize * kTableSlots == FindRecord::kSize);

FindCondition FindCondition::decode(const RecordReader& record, size_t offset) {
  FindCondition condition;
  condition.connective = record.u8(offset + kConnective);
  condition.operatorCode = record.u8(offset + kOperator);
  condition.start = record.u8(offset + kStart);
  condition.length = record.u8(offset + kLength);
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
  const int count = record.count(kConditionCount, "conditionCount");
  for (int i = 0; i < count; ++i)
    find.conditions.push_back(FindCondition::decode(record, kConditions + FindCondition::kSize * i));
  return find;
}

RecordBytes FindRecord::encode() const {
  RecordWriter record(kSize);
  record.str(kInputFile, kNameCapacity, inputFile);
  record.str(kOutputFile, kNameCapacity, outputFile);
  record.boolean(kIgnoreCase, ignoreCase);
  const size_t count = std::min<size_t>(conditions.size(), kTableSlots);
  record.u8(kConditionCount, static_cast<uint8_t>(count));
  for (size_t i = 0; i < count; ++i)
    conditions[i].encode(record, kConditions + FindCondition::kSize * i);
  return std::move(record).bytes();
}

}  // namespace ledgra
