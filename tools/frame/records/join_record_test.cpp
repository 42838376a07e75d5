/*
 * Builds one sample JoinRecord and checks it as bytes, as a decoded record and with damaged
 * counts. Both tests encode a fresh sample, so neither depends on the other.
 */
#include "tools/frame/records/join_record.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

// The values are picked to expose mistakes: a negative length tests the sign, 0x1234 has two
// different bytes and so tests byte order, and the tables differ in length so that swapped counts
// are noticed.
JoinRecord sample() {
  JoinRecord record;
  record.outputFile = "out";
  record.inputFileB = "b.txt";
  record.inputFile = "a.txt";
  record.keyStartA = 3;
  record.keyLengthA = -2;
  record.keyStartB = 0x1234;
  record.keyLengthB = 7;
  record.fieldsA = {{1, 5}, {9, 2}};
  record.fieldsB = {{4, 60}};
  record.joinMethod = JoinRecord::kManyToMany;
  return record;
}

TEST(JoinRecord, LayoutAndRoundTrip) {
  const RecordBytes bytes = sample().encode();
  ASSERT_EQ(bytes.size(), 453u);
  const std::pair<size_t, uint8_t> expected[] = {
      {0, 3},     {1, 'o'},   {80, 5},    {81, 'b'},  {160, 5},   {161, 'a'},
      {240, 3},   {241, 0},   {242, 0xFE}, {243, 0xFF}, {244, 0x34}, {245, 0x12},
      {246, 7},   {248, 2},   {249, 0},   {250, 1},   {251, 0},   {252, 1},
      {253, 5},   {254, 9},   {255, 2},   {352, 4},   {353, 60},  {452, 2},
  };
  for (const auto& [offset, value] : expected) EXPECT_EQ(bytes[offset], value) << "offset " << offset;

  const JoinRecord decoded = JoinRecord::decode(RecordReader(bytes));
  // Encoding the decoded record again compares the fields that have no check of their own below.
  EXPECT_EQ(decoded.encode(), bytes);
  EXPECT_EQ(decoded.fieldsA, sample().fieldsA);
  EXPECT_EQ(decoded.keyLengthA, -2);
  EXPECT_EQ(decoded.keyStartB, 0x1234);
}

TEST(JoinRecord, CountsReadTheirLowByteOnly) {
  RecordBytes bytes = sample().encode();
  // Read as 16 bits the count would be 7 * 256 + 2 = 1794 and be refused; the low byte alone gives
  // 2.
  bytes[JoinRecord::kFieldCountA + 1] = 7;  // high byte carries nothing
  EXPECT_EQ(JoinRecord::decode(RecordReader(bytes)).fieldsA.size(), 2u);
  bytes[JoinRecord::kFieldCountB] = 51;
  try {
    JoinRecord::decode(RecordReader(bytes));
    FAIL();
  } catch (const RecordFormatError& error) {
    EXPECT_EQ(error.field(), "fieldCountB");
  }
}

}  // namespace
}  // namespace ledgra
