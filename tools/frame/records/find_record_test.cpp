/*
 * Pins the byte layout of FindRecord and the limits of its decoder. One test encodes a filled
 * record, checks bytes at literal offsets and decodes the same bytes again, so a mistake shared by
 * encode and decode still shows. The other patches the bytes of an empty record to tell odd values
 * that pass through from a count that is refused.
 */
#include "tools/frame/records/find_record.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

TEST(FindRecord, Layout) {
  FindRecord record{"in.txt", "out.txt", true,
                    {{kConnectiveFirst, kOperatorLess, 3, 4, 0, "abc"},
                     {kConnectiveAnd, kOperatorIn, 7, 2, 1, "x"}}};
  const RecordBytes bytes = record.encode();
  // The table has its full 50 slots of 46 bytes however many conditions are in use: 162 + 50 * 46
  // = 2462.
  ASSERT_EQ(bytes.size(), 2462u);
  EXPECT_EQ(bytes[0], 6);
  EXPECT_EQ(bytes[80], 7);
  EXPECT_EQ(bytes[160], 1);
  EXPECT_EQ(bytes[161], 2);
  const RecordBytes first(bytes.begin() + 162, bytes.begin() + 171);
  EXPECT_EQ(first, (RecordBytes{255, 2, 3, 4, 0, 3, 'a', 'b', 'c'}));
  // Slots have a fixed stride, so the second starts at 162 + 46 = 208 although the first value
  // fills only 3 of its 40 characters.
  const RecordBytes second(bytes.begin() + 162 + 46, bytes.begin() + 162 + 46 + 7);
  EXPECT_EQ(second, (RecordBytes{2, 7, 7, 2, 1, 1, 'x'}));
  const FindRecord decoded = FindRecord::decode(RecordReader(bytes));
  EXPECT_EQ(decoded.inputFile, "in.txt");
  EXPECT_EQ(decoded.outputFile, "out.txt");
  EXPECT_TRUE(decoded.ignoreCase);
  EXPECT_EQ(decoded.conditions, record.conditions);
}

TEST(FindRecord, BytesOutsideTheFormat) {
  RecordBytes bytes = FindRecord{}.encode();
  bytes[FindRecord::kIgnoreCase] = 7;  // any value but 0 ignores case
  bytes[FindRecord::kConditionCount] = 50;
  // Slot 49 is the last one: it starts at 162 + 46 * 49 = 2416 and ends at 2462, exactly the
  // record's end.
  const size_t last = FindRecord::kConditions + FindCondition::kSize * 49;
  bytes[last + FindCondition::kConnective] = 9;
  bytes[last + FindCondition::kOperator] = 200;
  bytes[last + FindCondition::kValue] = 255;  // a length above 40 reads as 40
  const FindRecord decoded = FindRecord::decode(RecordReader(bytes));
  EXPECT_TRUE(decoded.ignoreCase);
  ASSERT_EQ(decoded.conditions.size(), 50u);
  EXPECT_EQ(decoded.conditions[49].connective, 9);
  EXPECT_EQ(decoded.conditions[49].operatorCode, 200);
  EXPECT_EQ(decoded.conditions[49].value.size(), 40u);
  bytes[FindRecord::kConditionCount] = 51;
  EXPECT_THROW(FindRecord::decode(RecordReader(bytes)), RecordFormatError);
}

}  // namespace
}  // namespace ledgra
