/*
 * Checks the byte positions of the count-multiples record, that its working space carries nothing
 * over, and where its count limit lies.
 */
#include "tools/frame/records/count_multiples_record.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

TEST(CountMultiplesRecord, Layout) {
  const CountMultiplesRecord record{"in.txt", "out.txt", true, {{1, 2}, {10, 5}}};
  const RecordBytes bytes = record.encode();
  // 166 bytes come before the table and 50 slots of 2 bytes follow.
  ASSERT_EQ(bytes.size(), 266u);
  EXPECT_EQ(bytes[0], 6);
  EXPECT_EQ(bytes[80], 7);
  EXPECT_EQ(bytes[160], 2);
  EXPECT_EQ(bytes[161], 1);
  // Bytes 162 to 165 are working space, so the entries start at 166 and not right after the flag.
  EXPECT_EQ(bytes[166], 1);
  EXPECT_EQ(bytes[167], 2);
  EXPECT_EQ(bytes[168], 10);
  EXPECT_EQ(bytes[169], 5);
  const auto decoded = CountMultiplesRecord::decode(RecordReader(bytes));
  EXPECT_EQ(decoded.inputFile, "in.txt");
  EXPECT_EQ(decoded.outputFile, "out.txt");
  EXPECT_TRUE(decoded.wholeLine);
  EXPECT_EQ(decoded.fields, record.fields);
}

TEST(CountMultiplesRecord, WorkingSpaceIsIgnoredAndAnyNonZeroMeansWholeLine) {
  RecordBytes bytes = CountMultiplesRecord{}.encode();
  for (size_t i = 0; i < 4; ++i) bytes[CountMultiplesRecord::kRunCount + i] = 0xEE;
  bytes[CountMultiplesRecord::kWholeLine] = 7;
  const auto decoded = CountMultiplesRecord::decode(RecordReader(bytes));
  EXPECT_TRUE(decoded.wholeLine);
  // Encoding again shows that neither the 7 nor the first 0xEE was kept: the flag is written as 1,
  // the space as 0.
  const RecordBytes again = decoded.encode();
  EXPECT_EQ(again[CountMultiplesRecord::kWholeLine], 1);
  EXPECT_EQ(again[CountMultiplesRecord::kRunCount], 0);
}

TEST(CountMultiplesRecord, CountAboveFiftyBreaksTheFormat) {
  RecordBytes bytes = CountMultiplesRecord{}.encode();
  bytes[CountMultiplesRecord::kFieldCount] = 50;
  EXPECT_EQ(CountMultiplesRecord::decode(RecordReader(bytes)).fields.size(), 50u);
  bytes[CountMultiplesRecord::kFieldCount] = 51;
  EXPECT_THROW(CountMultiplesRecord::decode(RecordReader(bytes)), RecordFormatError);
}

}  // namespace
}  // namespace ledgra
