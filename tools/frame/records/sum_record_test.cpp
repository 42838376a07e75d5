/*
 * Checks SumRecord's bytes and both readings of a field's starting total. The first test encodes
 * one real and one integer field side by side; the second writes the last slot by hand to reach
 * the table's end and then pushes the count over its limit.
 */
#include "tools/frame/records/sum_record.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

TEST(SumRecord, Layout) {
  SumField startsAt = SumField::integerSum(5, 6);
  // The two unused bytes are nonzero on purpose, to show that they are stored and read back
  // without changing the integer.
  startsAt.total = {0xFE, 0xFF, 0xFF, 0xFF, 0xAA, 0xBB};  // -2; the last two bytes unused
  SumRecord record{"in.txt", "out.txt", {SumField::realSum(1, 4), startsAt}};
  const RecordBytes bytes = record.encode();
  ASSERT_EQ(bytes.size(), 611u);
  EXPECT_EQ(bytes[0], 6);
  EXPECT_EQ(bytes[80], 7);
  EXPECT_EQ(bytes[160], 2);
  EXPECT_EQ(RecordBytes(bytes.begin() + 161, bytes.begin() + 170), (RecordBytes{1, 4, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(RecordBytes(bytes.begin() + 170, bytes.begin() + 179),
            (RecordBytes{5, 6, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0xAA, 0xBB}));
  const SumRecord decoded = SumRecord::decode(RecordReader(bytes));
  EXPECT_EQ(decoded.fields, record.fields);
  EXPECT_EQ(decoded.fields[1].integerTotal(), -2);
  EXPECT_FALSE(decoded.fields[0].isIntegerSum());
  // Six zero bytes are the real number 0, so a new real sum starts from zero.
  EXPECT_EQ(decoded.fields[0].realTotal(), 0.0);
}

TEST(SumRecord, RealTotalAndCountLimit) {
  RecordBytes bytes = SumRecord{}.encode();
  bytes[SumRecord::kFieldCount] = 50;
  // Slot 49 starts at 161 + 9 * 49 = 602, and its total fills bytes 605 to 610, the last six of
  // the record.
  const size_t last = SumRecord::kFields + SumField::kSize * 49;
  bytes[last + SumField::kSumType] = 77;  // any value but 0 is a real sum
  // The exponent byte comes first and 0x81 scales by 1; in the last byte the top bit is the sign
  // and the next adds a half to the implied 1, which gives -1.5.
  const uint8_t minusOneAndAHalf[] = {0x81, 0, 0, 0, 0, 0xC0};
  std::copy(std::begin(minusOneAndAHalf), std::end(minusOneAndAHalf), bytes.begin() + last + SumField::kTotal);
  const SumRecord decoded = SumRecord::decode(RecordReader(bytes));
  ASSERT_EQ(decoded.fields.size(), 50u);
  EXPECT_FALSE(decoded.fields[49].isIntegerSum());
  EXPECT_EQ(decoded.fields[49].realTotal(), -1.5);
  bytes[SumRecord::kFieldCount] = 51;
  EXPECT_THROW(SumRecord::decode(RecordReader(bytes)), RecordFormatError);
}

}  // namespace
}  // namespace ledgra
