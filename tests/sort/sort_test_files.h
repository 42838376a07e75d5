/*
 * Builds sort directives for the tests and runs the sort tool on them. A test puts in.txt into a
 * TempDir, makes a record with sortRecord and hands both to runSort, which stores the record as
 * sort.srt and starts the program. The results are then compared with joinLines and namesIn.
 */
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"
#include "tools/frame/records/sort_record.h"

namespace ledgra::testing {

// 255 is the longest length a uint8_t holds, so this key covers the whole of any line up to that
// length.
inline const SortKey kAscending{SortKey::kAscending, 1, 255};

constexpr SortKey asc(uint8_t start, uint8_t length) { return {SortKey::kAscending, start, length}; }
constexpr SortKey desc(uint8_t start, uint8_t length) { return {SortKey::kDescending, start, length}; }

// The names of the files in a folder.
inline std::set<std::string> namesIn(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.insert(entry.path().filename());
  return names;
}

// A sort of dir/in.txt into dir/out.txt.
inline SortRecord sortRecord(const TempDir& dir, std::vector<SortKey> keys, int16_t recordSize = 80) {
  return {dir.file("in.txt"), dir.file("out.txt"), recordSize, std::move(keys)};
}

inline RunResult runSort(const TempDir& dir, const SortRecord& record, const RunOptions& options = {}) {
  // Each call overwrites sort.srt, so one directory can serve several runs in turn.
  dir.write("sort.srt", record.encode());
  return runProgram(programPath("ZvSort"), {dir.file("sort.srt")}, options);
}

inline std::string joinLines(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string text;
  for (const auto& line : lines) text += line + end;
  return text;
}

}  // namespace ledgra::testing
