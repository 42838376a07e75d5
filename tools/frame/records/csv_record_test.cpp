/*
 * Checks where the comma-delimited record puts its bytes and how it treats unknown field types,
 * the reserved string and the count limit.
 */
#include "tools/frame/records/csv_record.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

TEST(CsvRecord, Layout) {
  const CsvRecord record{"in.txt", "out.txt", {{1, 6, kCsvAlpha}, {13, 10, kCsvNumeric}}};
  const RecordBytes bytes = record.encode();
  // 417 bytes before the table plus 50 entries of 3 bytes.
  ASSERT_EQ(bytes.size(), 567u);
  EXPECT_EQ(bytes[160], 0);  // the reserved string stays empty
  EXPECT_EQ(bytes[416], 2);
  EXPECT_EQ(bytes[417], 1);
  EXPECT_EQ(bytes[418], 6);
  EXPECT_EQ(bytes[419], 2);
  EXPECT_EQ(bytes[420], 13);
  EXPECT_EQ(bytes[421], 10);
  EXPECT_EQ(bytes[422], 1);
  const auto decoded = CsvRecord::decode(RecordReader(bytes));
  EXPECT_EQ(decoded.inputFile, "in.txt");
  EXPECT_EQ(decoded.outputFile, "out.txt");
  EXPECT_EQ(decoded.fields, record.fields);
}

TEST(CsvRecord, UnknownTypesAreKeptAndCountAboveFiftyBreaksTheFormat) {
  RecordBytes bytes = CsvRecord{}.encode();
  bytes[CsvRecord::kReserved] = 255;  // ignored whatever it holds
  bytes[CsvRecord::kFieldCount] = 50;
  // The type byte of the last entry, at 417 + 147 + 2 = 566, is also the last byte of the record.
  bytes[CsvRecord::kFields + CsvField::kSize * 49 + 2] = 200;
  const auto decoded = CsvRecord::decode(RecordReader(bytes));
  ASSERT_EQ(decoded.fields.size(), 50u);
  EXPECT_EQ(decoded.fields[49].fieldType, 200);
  bytes[CsvRecord::kFieldCount] = 51;
  EXPECT_THROW(CsvRecord::decode(RecordReader(bytes)), RecordFormatError);
}

}  // namespace
}  // namespace ledgra
