/*
 * Checks the record codec at byte level: number order, string clamping, the entry table of a cut
 * record and the limit on its count.
 */
#include "tools/frame/record_codec.h"

#include <gtest/gtest.h>

#include "tools/frame/field_spec.h"
#include "tools/frame/records/cut_record.h"

namespace ledgra {
namespace {

TEST(RecordCodec, NumbersAreLittleEndian) {
  RecordWriter writer(10);
  writer.u16(0, 0x1234);
  writer.i16(2, -2);
  writer.i32(4, -70000);
  const RecordBytes& bytes = writer.bytes();
  EXPECT_EQ(bytes[0], 0x34);
  EXPECT_EQ(bytes[1], 0x12);
  EXPECT_EQ(bytes[2], 0xFE);
  EXPECT_EQ(bytes[3], 0xFF);
  RecordReader reader(bytes);
  EXPECT_EQ(reader.u16(0), 0x1234);
  EXPECT_EQ(reader.i16(2), -2);
  EXPECT_EQ(reader.i32(4), -70000);
  // The record ends at byte 9, so the low byte can be read but the high byte at 10 cannot.
  EXPECT_THROW(reader.u16(9), std::out_of_range);
}

TEST(RecordCodec, StringLengthIsClampedToCapacity) {
  RecordBytes bytes(10, 'z');
  // The length byte claims 200 characters in a 10-byte record; without the clamp to 5 the read
  // would throw.
  bytes[0] = 200;
  EXPECT_EQ(RecordReader(bytes).str(0, 5), "zzzzz");
  RecordWriter writer(10);
  writer.str(0, 3, "abcdef");
  EXPECT_EQ(RecordReader(writer.bytes()).str(0, 3), "abc");
}

TEST(RecordCodec, CutRecordLayout) {
  CutRecord record{"in.txt", "out.txt", {FieldSpec::columns(5, 3), FieldSpec::text("-")}};
  const RecordBytes bytes = record.encode();
  // 161 bytes before the table plus 50 slots of 42 bytes; unused slots are stored too.
  ASSERT_EQ(bytes.size(), 2261u);
  EXPECT_EQ(bytes[0], 6);
  EXPECT_EQ(bytes[80], 7);
  EXPECT_EQ(bytes[160], 2);
  EXPECT_EQ(bytes[161], 0);
  EXPECT_EQ(bytes[162], 5);
  EXPECT_EQ(bytes[163], 3);
  // The second entry starts 42 bytes after the first: kind 1 for a literal, then its length byte
  // and characters.
  EXPECT_EQ(bytes[161 + 42], 1);
  EXPECT_EQ(bytes[161 + 43], 1);
  EXPECT_EQ(bytes[161 + 44], '-');
  const CutRecord decoded = CutRecord::decode(RecordReader(bytes));
  EXPECT_EQ(decoded.inputFile, "in.txt");
  EXPECT_EQ(decoded.fields, record.fields);
}

TEST(RecordCodec, AnyNonZeroKindIsALiteral) {
  RecordBytes bytes(42, 0);
  bytes[0] = 7;
  bytes[1] = 2;
  bytes[2] = 'o';
  bytes[3] = 'k';
  const FieldSpec field = FieldSpec::decode(RecordReader(bytes), 0);
  EXPECT_FALSE(field.isColumnRange());
  EXPECT_EQ(field.literal, "ok");
}

TEST(RecordCodec, CountAboveFiftyBreaksTheFormat) {
  RecordBytes bytes = CutRecord{}.encode();
  // The 50 slots are already in the record, so a raised count just reads zero-filled entries.
  bytes[CutRecord::kFieldCount] = 50;
  EXPECT_EQ(CutRecord::decode(RecordReader(bytes)).fields.size(), 50u);
  bytes[CutRecord::kFieldCount] = 51;
  EXPECT_THROW(CutRecord::decode(RecordReader(bytes)), RecordFormatError);
}

}  // namespace
}  // namespace ledgra
