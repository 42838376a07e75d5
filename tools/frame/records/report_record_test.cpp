/*
 * Checks the report writer's record through a sample whose values strain its limits, then through
 * a column count set by hand. Both tests work on the encoded bytes, the second replacing just the
 * two count bytes for each case.
 */
#include "tools/frame/records/report_record.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

// The third title and the second heading are longer than their capacities of 255 and 20, so the
// sample also tests cutting. The page length of -1 tests the sign.
ReportRecord sample() {
  ReportRecord record;
  record.lineSize = 132;
  record.pageLength = -1;
  record.titles = {"T1", "", std::string(300, 't')};
  record.footers = {"", "F2", ""};
  record.inputFile = "in.txt";
  record.outputFile = "rep.txt";
  record.fields = {{"Name", 3, 10, 0}, {std::string(25, 'h'), 1, 2, 9}};
  return record;
}

TEST(ReportRecord, LayoutAndRoundTrip) {
  const RecordBytes bytes = sample().encode();
  ASSERT_EQ(bytes.size(), 2902u);
  const std::pair<size_t, uint8_t> expected[] = {
      {0, 132},    {1, 0},      {2, 0xFF},   {3, 0xFF},   {4, 2},      {5, 'T'},
      {4 + 256, 0}, {4 + 512, 255}, {772 + 256, 2}, {772 + 257, 'F'}, {1540, 6}, {1620, 7},
      {1700, 2},   {1701, 0},   {1702, 4},   {1703, 'N'}, {1702 + 21, 3}, {1702 + 22, 10},
      {1702 + 24, 20}, {1702 + 24 + 23, 9},
  };
  for (const auto& [offset, value] : expected) EXPECT_EQ(bytes[offset], value) << "offset " << offset;

  const ReportRecord decoded = ReportRecord::decode(RecordReader(bytes));
  // The bytes are compared, not the sample itself, because the cut title and heading can't come
  // back at their full length.
  EXPECT_EQ(decoded.encode(), bytes);
  EXPECT_EQ(decoded.pageLength, -1);
  EXPECT_EQ(decoded.titles[2], std::string(255, 't'));
  EXPECT_EQ(decoded.fields[1].heading, std::string(20, 'h'));
}

TEST(ReportRecord, FieldCountOutsideZeroToFiftyBreaksTheFormat) {
  RecordBytes bytes = sample().encode();
  // Low byte, high byte, validity. The pair 2, 1 is 256 + 2 = 258, which a reader of the low byte
  // alone would accept as 2; 0xFF, 0xFF is -1. With 50, the 48 slots the sample left unused are
  // read as columns too.
  for (const auto& [low, high, valid] : {std::tuple{50, 0, true}, {51, 0, false}, {2, 1, false},
                                         {0xFF, 0xFF, false}}) {
    bytes[ReportRecord::kFieldCount] = static_cast<uint8_t>(low);
    bytes[ReportRecord::kFieldCount + 1] = static_cast<uint8_t>(high);
    if (valid)
      EXPECT_EQ(ReportRecord::decode(RecordReader(bytes)).fields.size(), 50u);
    else
      EXPECT_THROW(ReportRecord::decode(RecordReader(bytes)), RecordFormatError) << low << " " << high;
  }
}

}  // namespace
}  // namespace ledgra
