/*
 * Pins the calculation record to fixed byte positions and checks the edges of its equation, flag
 * and field count.
 */
#include "tools/frame/records/calc_record.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

TEST(CalcRecord, Layout) {
  CalcRecord record;
  record.inputFile = "in.txt";
  record.outputFile = "CON";
  record.equation = "F1*F2+1";
  record.realOutput = true;
  record.fieldCount = 2;
  record.fields[0] = {1, 3};
  record.fields[1] = {5, 2};
  // Lies beyond the field count of 2, yet must be stored and read back, as every slot is.
  record.fields[49] = {200, 9};
  const RecordBytes bytes = record.encode();
  ASSERT_EQ(bytes.size(), 519u);
  EXPECT_EQ(bytes[0], 6);
  EXPECT_EQ(bytes[80], 3);
  EXPECT_EQ(bytes[81], 'C');
  EXPECT_EQ(bytes[160], 7);
  EXPECT_EQ(bytes[161], 'F');
  EXPECT_EQ(bytes[416], 1);
  EXPECT_EQ(bytes[417], 2);
  EXPECT_EQ(bytes[418], 0);
  EXPECT_EQ(bytes[419], 1);
  EXPECT_EQ(bytes[420], 3);
  EXPECT_EQ(bytes[421], 5);
  EXPECT_EQ(bytes[422], 2);
  // Slot 49 starts at 419 + 2 * 49 = 517 and ends the record.
  EXPECT_EQ(bytes[517], 200);
  EXPECT_EQ(bytes[518], 9);

  const CalcRecord decoded = CalcRecord::decode(RecordReader(bytes));
  EXPECT_EQ(decoded.inputFile, "in.txt");
  EXPECT_EQ(decoded.outputFile, "CON");
  EXPECT_EQ(decoded.equation, "F1*F2+1");
  EXPECT_TRUE(decoded.realOutput);
  EXPECT_EQ(decoded.fieldCount, 2);
  EXPECT_EQ(decoded.fields, record.fields);
}

TEST(CalcRecord, AnyNonZeroMeansRealOutputAndLongEquationsAreClamped) {
  RecordBytes bytes = CalcRecord{}.encode();
  bytes[CalcRecord::kRealOutput] = 7;
  bytes[CalcRecord::kEquation] = 255;
  // Fills bytes 161 to 415, the whole 255-character capacity, and stops short of the flag at 416.
  std::fill(bytes.begin() + CalcRecord::kEquation + 1, bytes.begin() + CalcRecord::kRealOutput, '9');
  const CalcRecord decoded = CalcRecord::decode(RecordReader(bytes));
  EXPECT_TRUE(decoded.realOutput);
  EXPECT_EQ(decoded.equation, std::string(255, '9'));
}

TEST(CalcRecord, FieldCountAbove50BreaksTheFormat) {
  // 256 has a zero low byte, so a check that read only that byte would take it for a count of 0.
  for (const uint16_t count : {51, 256, 0xFFFF}) {
    RecordBytes bytes = CalcRecord{}.encode();
    bytes[CalcRecord::kFieldCount] = static_cast<uint8_t>(count);
    bytes[CalcRecord::kFieldCount + 1] = static_cast<uint8_t>(count >> 8);
    EXPECT_THROW(CalcRecord::decode(RecordReader(bytes)), RecordFormatError) << count;
  }
  RecordBytes fifty = CalcRecord{}.encode();
  // The high byte stays 0 from encoding, so the count is exactly 50.
  fifty[CalcRecord::kFieldCount] = 50;
  EXPECT_EQ(CalcRecord::decode(RecordReader(fifty)).fieldCount, 50);
}

}  // namespace
}  // namespace ledgra
