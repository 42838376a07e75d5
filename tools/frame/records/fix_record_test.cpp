/*
 * Checks FixRecord's bytes at literal offsets and the values read back from them, once with short
 * texts and once with more delimiters than the record can hold.
 */
#include "tools/frame/records/fix_record.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

TEST(FixRecord, Layout) {
  const FixRecord record{"in.txt", "out.txt", ",;"};
  const RecordBytes bytes = record.encode();
  ASSERT_EQ(bytes.size(), 416u);
  EXPECT_EQ(bytes[160], 2);
  EXPECT_EQ(bytes[161], ',');
  EXPECT_EQ(bytes[162], ';');
  const auto decoded = FixRecord::decode(RecordReader(bytes));
  EXPECT_EQ(decoded.inputFile, "in.txt");
  EXPECT_EQ(decoded.outputFile, "out.txt");
  EXPECT_EQ(decoded.delimiters, ",;");
}

TEST(FixRecord, DelimitersFillTheRecordToItsLastByte) {
  // 255 of the 300 characters are kept: the length goes to byte 160, the text to bytes 161 to 415.
  const FixRecord record{"", "", std::string(300, '|')};
  const RecordBytes bytes = record.encode();
  ASSERT_EQ(bytes.size(), 416u);
  EXPECT_EQ(bytes[160], 255);
  EXPECT_EQ(bytes[415], '|');
  EXPECT_EQ(FixRecord::decode(RecordReader(bytes)).delimiters, std::string(255, '|'));
}

}  // namespace
}  // namespace ledgra
