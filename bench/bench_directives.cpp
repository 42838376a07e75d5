// Writes the directive files the benchmark scripts run the tools with:
//   bench_directives <tool> <input> <output> <directive file>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "tools/frame/records/csv_record.h"
#include "tools/frame/records/calc_record.h"
#include "tools/frame/records/count_multiples_record.h"
#include "tools/frame/records/cut_record.h"
#include "tools/frame/records/delete_multiples_record.h"
#include "tools/frame/records/find_record.h"
#include "tools/frame/records/sum_record.h"
#include "tools/frame/records/join_record.h"
#include "tools/frame/records/sort_record.h"

namespace {

using ledgra::RecordBytes;
using MakeRecord = std::function<RecordBytes(const std::string& input, const std::string& output)>;

RecordBytes cutRecord(const std::string& input, const std::string& output) {
  using ledgra::FieldSpec;
  ledgra::CutRecord record{input, output,
                           {FieldSpec::columns(1, 8), FieldSpec::columns(10, 20), FieldSpec::columns(47, 9)}};
  return record.encode();
}

// Runs of equal keys in columns 1-8.
RecordBytes deleteMultiplesRecord(const std::string& input, const std::string& output) {
  return ledgra::DeleteMultiplesRecord{input, output, {{1, 8}}}.encode();
}

// The same runs counted, each written as its whole first line and the count.
RecordBytes countMultiplesRecord(const std::string& input, const std::string& output) {
  return ledgra::CountMultiplesRecord{input, output, true, {{1, 8}}}.encode();
}

// Number, name, city and amount of the fixed-column benchmark file.
RecordBytes csvRecord(const std::string& input, const std::string& output) {
  using ledgra::kCsvAlpha, ledgra::kCsvNumeric, ledgra::kCsvTrimmedAlpha;
  ledgra::CsvRecord record{
      input, output, {{1, 8, kCsvNumeric}, {10, 20, kCsvTrimmedAlpha}, {31, 15, kCsvAlpha}, {47, 10, kCsvNumeric}}};
  return record.encode();
}

// Price (columns 10-18) times quantity (20-24) plus shipping (26-31), as a real.
RecordBytes calcRecord(const std::string& input, const std::string& output) {
  ledgra::CalcRecord record;
  record.inputFile = input;
  record.outputFile = output;
  record.equation = "F1*F2+F3";
  record.realOutput = true;
  record.fieldCount = 3;
  record.fields[0] = {10, 9};
  record.fields[1] = {20, 5};
  record.fields[2] = {26, 6};
  return record.encode();
}

// (city IN "city1" OR number < "00100000") AND amount > " 50000.00"
RecordBytes findRecord(const std::string& input, const std::string& output) {
  using namespace ledgra;
  FindRecord record{input, output, false,
                    {{kConnectiveFirst, kOperatorIn, 31, 15, 0, "city1"},
                     {kConnectiveOr, kOperatorLess, 1, 8, 0, "00100000"},
                     {kConnectiveAnd, kOperatorGreater, 47, 9, 0, " 50000.00"}}};
  return record.encode();
}

// The last three digits of the number as integers, the amount as reals.
RecordBytes sumRecord(const std::string& input, const std::string& output) {
  using ledgra::SumField;
  ledgra::SumRecord record{input, output, {SumField::integerSum(6, 3), SumField::realSum(47, 9)}};
  return record.encode();
}

// The 8-digit keys in column 1 of both files, joined many to one or many to
// many; `inputs` is "A,B". Each output line is A's line and columns 10-42 of B.
RecordBytes joinRecord(const std::string& inputs, const std::string& output, uint8_t method) {
  ledgra::JoinRecord record;
  record.inputFile = inputs.substr(0, inputs.find(','));
  record.inputFileB = inputs.substr(inputs.find(',') + 1);
  record.outputFile = output;
  record.keyStartA = record.keyStartB = 1;
  record.keyLengthA = record.keyLengthB = 8;
  record.fieldsA = {{1, 30}};
  record.fieldsB = {{10, 33}};
  record.joinMethod = method;
  return record.encode();
}

// Lines on columns 1-10 ascending, in items of `recordSize` bytes.
RecordBytes sortRecord(const std::string& input, const std::string& output, int16_t recordSize) {
  return ledgra::SortRecord{input, output, recordSize, {{ledgra::SortKey::kAscending, 1, 10}}}.encode();
}

// One entry per benchmarked tool.
const std::map<std::string, MakeRecord> kRecords = {
    {"cut", cutRecord},
    {"delm", deleteMultiplesRecord},
    {"cntm", countMultiplesRecord},
    {"csv", csvRecord},
    {"calc", calcRecord},
    {"find", findRecord},
    {"sum", sumRecord},
    {"join", [](const std::string& in, const std::string& out) {
       return joinRecord(in, out, ledgra::JoinRecord::kManyToOne);
     }},
    {"join2", [](const std::string& in, const std::string& out) {
       return joinRecord(in, out, ledgra::JoinRecord::kManyToMany);
     }},
    {"sort", [](const std::string& in, const std::string& out) { return sortRecord(in, out, 80); }},
    {"sort256", [](const std::string& in, const std::string& out) { return sortRecord(in, out, 256); }},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 || !kRecords.count(argv[1])) {
    std::fprintf(stderr, "usage: bench_directives <tool> <input> <output> <directive file>\n");
    return 2;
  }
  const RecordBytes bytes = kRecords.at(argv[1])(argv[2], argv[3]);
  std::ofstream out(argv[4], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return out ? 0 : 1;
}
