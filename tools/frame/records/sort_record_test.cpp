/*
 * Checks SortRecord's layout byte by byte and then the width and sign of its two numbers. The
 * expected offsets are literals, so moving a field constant makes the test fail even if encode and
 * decode still agree.
 */
#include "tools/frame/records/sort_record.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

TEST(SortRecord, Layout) {
  // The members are set in declaration order, which isn't the byte order: the record size of 256
  // comes third here but lies at 162, after the key count at 160.
  SortRecord record{"in.txt", "LST", 256, {{1, 5, 3}, {2, 1, 255}}};
  const RecordBytes bytes = record.encode();
  ASSERT_EQ(bytes.size(), 314u);
  const struct {
    size_t offset;
    uint8_t value;
  } expected[] = {
      {0, 6},     {1, 'i'},   {80, 3},    {81, 'L'},  {160, 2},   {161, 0},   {162, 0},
      {163, 1},   {164, 1},   {165, 5},   {166, 3},   {167, 2},   {168, 1},   {169, 255},
  };
  for (const auto& e : expected) EXPECT_EQ(bytes[e.offset], e.value) << e.offset;
  const SortRecord decoded = SortRecord::decode(RecordReader(bytes));
  EXPECT_EQ(decoded.inputFile, "in.txt");
  EXPECT_EQ(decoded.outputFile, "LST");
  EXPECT_EQ(decoded.recordSize, 256);
  EXPECT_EQ(decoded.keys, record.keys);
}

TEST(SortRecord, KeyCountAndRecordSizeAreSixteenBit) {
  RecordBytes bytes = SortRecord{}.encode();
  bytes[162] = 0xFE;  // record size -2
  bytes[163] = 0xFF;
  bytes[160] = 50;
  EXPECT_EQ(SortRecord::decode(RecordReader(bytes)).recordSize, -2);
  EXPECT_EQ(SortRecord::decode(RecordReader(bytes)).keys.size(), 50u);
  // Above 50, in either byte or negative, breaks the format.
  for (const auto& [low, high] : {std::pair{51, 0}, {0, 1}, {0xFF, 0xFF}}) {
    // The pair 0, 1 is a count of 256. Its low byte alone would read as an empty table, so this
    // case proves that both bytes count.
    bytes[160] = static_cast<uint8_t>(low);
    bytes[161] = static_cast<uint8_t>(high);
    EXPECT_THROW(SortRecord::decode(RecordReader(bytes)), RecordFormatError) << low << "," << high;
  }
}

}  // namespace
}  // namespace ledgra
