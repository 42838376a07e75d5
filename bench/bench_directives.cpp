// Writes the directive files the benchmark scripts run the tools with:
//   bench_directives <tool> <input> <output> <directive file>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "tools/frame/records/cut_record.h"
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

// Lines on columns 1-10 ascending, in items of `recordSize` bytes.
RecordBytes sortRecord(const std::string& input, const std::string& output, int16_t recordSize) {
  return ledgra::SortRecord{input, output, recordSize, {{ledgra::SortKey::kAscending, 1, 10}}}.encode();
}

// One entry per benchmarked tool.
const std::map<std::string, MakeRecord> kRecords = {
    {"cut", cutRecord},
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
