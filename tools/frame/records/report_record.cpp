/*
 * Converts a ReportRecord to and from its 2902 bytes: page geometry, three titles, three footers,
 * file names and a table of columns. ReportField handles one 24-byte column at an offset its
 * caller works out, and ReportRecord steps through the table by that size. Decoding refuses a bad
 * column count, whereas encoding shortens a table that is too long.
 */
#include "tools/frame/records/report_record.h"

#include <algorithm>

namespace ledgra {

// The braces fill the members by position, so these reads must follow the declaration order:
// heading, start, length, width.
ReportField ReportField::decode(const RecordReader& record, size_t offset) {
  return {record.str(offset + kHeading, kHeadingCapacity), record.u8(offset + kStart),
          record.u8(offset + kLength), record.u8(offset + kWidth)};
}

void ReportField::encode(RecordWriter& record, size_t offset) const {
  record.str(offset + kHeading, kHeadingCapacity, heading);
  record.u8(offset + kStart, start);
  record.u8(offset + kLength, length);
  record.u8(offset + kWidth, width);
}

ReportRecord ReportRecord::decode(const RecordReader& record) {
  ReportRecord report;
  report.lineSize = record.i16(kLineSize);
  report.pageLength = record.i16(kPageLength);
  // Each text takes 256 bytes, a length byte and 255 characters. Titles start at 4, 260 and 516,
  // and the footers follow at 4 + 3 * 256 = 772.
  for (size_t i = 0; i < 3; ++i) {
    report.titles[i] = record.str(kTitles + kTextSize * i, kTextCapacity);
    report.footers[i] = record.str(kFooters + kTextSize * i, kTextCapacity);
  }
  report.inputFile = record.str(kInputFile, kNameCapacity);
  report.outputFile = record.str(kOutputFile, kNameCapacity);
  // The count is a signed 16-bit number; anything outside 0 to 50 breaks the format.
  const int count = record.i16(kFieldCount);
  // Thrown before any column is read, since column 50 would start at 1702 + 24 * 50 = 2902, past
  // the end of the record.
  if (count < 0 || count > kTableSlots) throw RecordFormatError("fieldCount");
  for (int i = 0; i < count; ++i)
    report.fields.push_back(ReportField::decode(record, kFields + ReportField::kSize * i));
  return report;
}

RecordBytes ReportRecord::encode() const {
  RecordWriter record(kSize);
  record.i16(kLineSize, lineSize);
  record.i16(kPageLength, pageLength);
  for (size_t i = 0; i < 3; ++i) {
    record.str(kTitles + kTextSize * i, kTextCapacity, titles[i]);
    record.str(kFooters + kTextSize * i, kTextCapacity, footers[i]);
  }
  record.str(kInputFile, kNameCapacity, inputFile);
  record.str(kOutputFile, kNameCapacity, outputFile);
  // Columns after the 50th are dropped, which also keeps the count within what decode accepts.
  const size_t count = std::min<size_t>(fields.size(), kTableSlots);
  record.i16(kFieldCount, static_cast<int16_t>(count));
  for (size_t i = 0; i < count; ++i) fields[i].encode(record, kFields + ReportField::kSize * i);
  return std::move(record).bytes();
}

}  // namespace ledgra
