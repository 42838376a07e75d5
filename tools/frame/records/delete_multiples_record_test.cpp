/*
 * Checks the byte positions of the delete-multiples record and its count limit.
 */
#include "tools/frame/records/delete_multiples_record.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

TEST(DeleteMultiplesRecord, Layout) {
  const DeleteMultiplesRecord record{"in.txt", "out.txt", {{3, 4}, {1, 1}}};
  const RecordBytes bytes = record.encode();
  // 161 bytes before the table plus 50 slots of 2 bytes, whatever the count.
  ASSERT_EQ(bytes.size(), 261u);
  EXPECT_EQ(bytes[160], 2);
  // The key fields keep their given order and are not sorted by start column.
  EXPECT_EQ(bytes[161], 3);
  EXPECT_EQ(bytes[162], 4);
  EXPECT_EQ(bytes[163], 1);
  EXPECT_EQ(bytes[164], 1);
  const auto decoded = DeleteMultiplesRecord::decode(RecordReader(bytes));
  EXPECT_EQ(decoded.inputFile, "in.txt");
  EXPECT_EQ(decoded.outputFile, "out.txt");
  EXPECT_EQ(decoded.fields, record.fields);
}

TEST(DeleteMultiplesRecord, CountAboveFiftyBreaksTheFormat) {
  RecordBytes bytes = DeleteMultiplesRecord{}.encode();
  bytes[DeleteMultiplesRecord::kFieldCount] = 50;
  EXPECT_EQ(DeleteMultiplesRecord::decode(RecordReader(bytes)).fields.size(), 50u);
  // One more than the slots, the first value that must fail.
  bytes[DeleteMultiplesRecord::kFieldCount] = 51;
  EXPECT_THROW(DeleteMultiplesRecord::decode(RecordReader(bytes)), RecordFormatError);
}

}  // namespace
}  // namespace ledgra
