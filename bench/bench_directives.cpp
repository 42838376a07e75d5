// Writes the directive files the benchmark scripts run the tools with:
//   bench_directives <tool> <input> <output> <directive file>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "tools/frame/records/cut_record.h"
#include "tools/frame/records/join_record.h"

namespace {

using ledgra::RecordBytes;
using MakeRecord = std::function<RecordBytes(const std::string& input, const std::string& output)>;

RecordBytes cutRecord(const std::string& input, const std::string& output) {
  using ledgra::FieldSpec;
  ledgra::CutRecord record{input, output,
                           {FieldSpec::columns(1, 8), FieldSpec::columns(10, 20), FieldSpec::columns(47, 9)}};
  return record.encode();
}

// Many to one on the 8-digit keys in column 1 of both files; `inputs` is
// "A,B". Each output line is A's line and columns 10-42 of B.
RecordBytes joinRecord(const std::string& inputs, const std::string& output) {
  ledgra::JoinRecord record;
  record.inputFile = inputs.substr(0, inputs.find(','));
  record.inputFileB = inputs.substr(inputs.find(',') + 1);
  record.outputFile = output;
  record.keyStartA = record.keyStartB = 1;
  record.keyLengthA = record.keyLengthB = 8;
  record.fieldsA = {{1, 30}};
  record.fieldsB = {{10, 33}};
  record.joinMethod = ledgra::JoinRecord::kManyToOne;
  return record.encode();
}

// One entry per benchmarked tool.
const std::map<std::string, MakeRecord> kRecords = {
    {"cut", cutRecord},
    {"join", joinRecord},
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
