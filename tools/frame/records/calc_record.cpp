/*
 * Maps the calculation record to and from its 519 bytes, with a table that is stored whole instead
 * of up to its count.
 */
#include "tools/frame/records/calc_record.h"

#include <algorithm>

namespace ledgra {

CalcRecord CalcRecord::decode(const RecordReader& record) {
  CalcRecord calc;
  calc.inputFile = record.str(kInputFile, kNameCapacity);
  calc.outputFile = record.str(kOutputFile, kNameCapacity);
  calc.equation = record.str(kEquation, kEquationCapacity);
  calc.realOutput = record.boolean(kRealOutput);
  calc.fieldCount = record.u16(kFieldCount);
  // readTable takes a one-byte count, so this 16-bit one is checked here against the same limit.
  if (calc.fieldCount > kTableSlots) throw RecordFormatError("fieldCount");
  for (int i = 0; i < kTableSlots; ++i)
    calc.fields[i] = ColumnRange::decode(record, kFields + ColumnRange::kSize * i);
  return calc;
}

RecordBytes CalcRecord::encode() const {
  RecordWriter record(kSize);
  record.str(kInputFile, kNameCapacity, inputFile);
  record.str(kOutputFile, kNameCapacity, outputFile);
  record.str(kEquation, kEquationCapacity, equation);
  record.boolean(kRealOutput, realOutput);
  // Capped so that an encoded record can be decoded again; 60 would be stored as 50.
  record.u16(kFieldCount, std::min<uint16_t>(fieldCount, kTableSlots));
  for (int i = 0; i < kTableSlots; ++i) fields[i].encode(record, kFields + ColumnRange::kSize * i);
  // The move picks the overload of bytes() that hands over the buffer instead of copying it.
  return std::move(record).bytes();
}

}  // namespace ledgra
