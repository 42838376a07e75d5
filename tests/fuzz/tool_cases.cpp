#include "tests/fuzz/tool_cases.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "tests/fuzz/fuzz_support.h"
#include "tests/support/memory_work_files.h"
#include "tools/calc/calc.h"
#include "tools/filters/comb.h"
#include "tools/filters/count_multiples.h"
#include "tools/filters/csv.h"
#include "tools/filters/cut.h"
#include "tools/filters/delete_multiples.h"
#include "tools/filters/find.h"
#include "tools/filters/fix.h"
#include "tools/filters/key_runs.h"
#include "tools/filters/sum.h"
#include "tools/join/join.h"
#include "tools/report/report.h"
#include "tools/sort/sort_tool.h"

namespace ledgra::fuzz {
namespace {

// The record at the front of the input, or nothing when it breaks the
// format. What it encodes to has the catalogue's size and decodes to
// itself.
template <class Record>
std::optional<Record> takeRecord(const ToolInfo& tool, InputBytes& input) {
  const RecordBytes bytes = input.record(tool.recordSize);
  try {
    Record record = Record::decode(RecordReader(bytes));
    const RecordBytes encoded = record.encode();
    check(encoded.size() == tool.recordSize);
    check(Record::decode(RecordReader(encoded)).encode() == encoded);
    return record;
  } catch (const RecordFormatError&) {
    return std::nullopt;
  }
}

// True when `part` is `whole` with some elements left out, the rest in order.
bool isSubsequence(const std::vector<std::string_view>& part, const std::vector<std::string>& whole) {
  auto next = whole.begin();
  for (const std::string_view line : part) {
    next = std::find(next, whole.end(), line);
    if (next == whole.end()) return false;
    ++next;
  }
  return true;
}

void cutCase(const ToolInfo& tool, InputBytes& input) {
  const auto record = takeRecord<CutRecord>(tool, input);
  if (!record) return;
  processText(input.rest(), [&](TextReader& in, TextWriter& out) { cutLines(*record, in, out); });
}

// Selected lines are input lines, unchanged and in order.
void findCase(const ToolInfo& tool, InputBytes& input) {
  auto record = takeRecord<FindRecord>(tool, input);
  if (!record) return;
  const std::string text = input.rest();
  const std::string written =
      processText(text, [&](TextReader& in, TextWriter& out) { findLines(*record, in, out); });
  check(isSubsequence(outputLines(written), readAllLines(text)));
}

// The totals always make one line.
void sumCase(const ToolInfo& tool, InputBytes& input) {
  const auto record = takeRecord<SumRecord>(tool, input);
  if (!record) return;
  const std::string written =
      processText(input.rest(), [&](TextReader& in, TextWriter& out) { sumLines(*record, in, out); });
  check(outputLines(written).size() == 1);
}

// The counts, in the last five columns of each line, add up to the lines
// read (inputs here stay below 100,000 lines, so five columns hold them).
void countMultiplesCase(const ToolInfo& tool, InputBytes& input) {
  const auto record = takeRecord<CountMultiplesRecord>(tool, input);
  if (!record) return;
  const std::string text = input.rest();
  const std::string written =
      processText(text, [&](TextReader& in, TextWriter& out) { countMultiples(*record, in, out); });
  size_t total = 0;
  for (std::string_view line : outputLines(written)) {
    check(line.size() >= 5);
    line.remove_prefix(line.size() - 5);
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    size_t count = 0;
    check(std::from_chars(line.data(), line.data() + line.size(), count).ptr == line.data() + line.size());
    total += count;
  }
  check(total == readAllLines(text).size());
}

// The kept lines are input lines in order, and no two neighbours share a key.
void deleteMultiplesCase(const ToolInfo& tool, InputBytes& input) {
  const auto record = takeRecord<DeleteMultiplesRecord>(tool, input);
  if (!record) return;
  const std::string text = input.rest();
  const std::string written =
      processText(text, [&](TextReader& in, TextWriter& out) { deleteMultiples(*record, in, out); });
  const std::vector<std::string_view> kept = outputLines(written);
  check(isSubsequence(kept, readAllLines(text)));
  std::string scratch, previousKey;
  for (size_t i = 0; i < kept.size(); ++i) {
    const std::string_view key = lineKey(kept[i], record->fields, scratch);
    check(i == 0 || key != previousKey);
    previousKey.assign(key);
  }
}

// What writes one output line per input line, checked on `text`.
void checkLineForLine(const std::string& text, const std::function<void(TextReader&, TextWriter&)>& process) {
  check(outputLines(processText(text, process)).size() == readAllLines(text).size());
}

void csvCase(const ToolInfo& tool, InputBytes& input) {
  const auto record = takeRecord<CsvRecord>(tool, input);
  if (!record) return;
  checkLineForLine(input.rest(), [&](TextReader& in, TextWriter& out) { convertToCsv(*record, in, out); });
}

// The input is read twice, for the widths and for the lines.
void fixCase(const ToolInfo& tool, InputBytes& input) {
  const auto record = takeRecord<FixRecord>(tool, input);
  if (!record) return;
  checkLineForLine(input.rest(), [&](TextReader& in, TextWriter& out) { fixFields(*record, in, out); });
}

// The lines as the sort tool offers them: one item per line, an empty input
// being one empty line, until a line does not fit the record size. A byte
// after the record sets the memory budget, from a few pages that overflow
// into the work file at once to room for all.
void sortCase(const ToolInfo& tool, InputBytes& input) {
  const auto record = takeRecord<SortRecord>(tool, input);
  if (!record) return;
  const size_t memoryBudget = 2'400 + size_t{input.byte()} * 512;
  std::vector<std::string> lines = readAllLines(input.rest());
  if (lines.empty()) lines.emplace_back();
  const int itemLength = record->recordSize;
  const auto fits = [&](const std::string& line) { return static_cast<int>(line.size()) < itemLength; };
  lines.erase(std::find_if_not(lines.begin(), lines.end(), fits), lines.end());
  // Every move of an item in the work file's pages costs its length: the
  // items stay within 64 KB, so that large record sizes sort quickly too.
  lines.resize(std::min(lines.size(), std::max<size_t>(2, 65'536 / std::max(itemLength, 1))));

  testing::MemoryWorkFiles workFiles;
  SortEngine engine(workFiles);
  std::vector<uint8_t> item(static_cast<size_t>(std::max(itemLength, 0)));
  const LineOrder order(record->keys, item.size());
  std::vector<std::string> sorted;
  const SortResult result = engine.run(
      itemLength,
      [&] {
        for (const std::string& line : lines) {
          if (engine.result() != SortOk) return;
          packLine(line, item);
          engine.put(item.data());
        }
      },
      order,
      [&] {
        while (!engine.atEnd()) {
          engine.get(item.data());
          sorted.emplace_back(itemLine(item.data(), item.size()));
        }
      },
      memoryBudget);
  if (itemLength < 2) check(result == SortBadItemLength);
  if (result != SortOk) return;
  for (size_t i = 1; i < sorted.size(); ++i) check(!order.before(sorted[i], sorted[i - 1]));
  std::sort(lines.begin(), lines.end());
  std::sort(sorted.begin(), sorted.end());
  check(sorted == lines);
}

// Input A up to a zero byte, then input B. B is read through the tool's
// buffer and again through a buffer of one to 64 bytes (a byte after the
// record): seeking B back must give the same joined lines either way.
void joinCase(const ToolInfo& tool, InputBytes& input) {
  const auto record = takeRecord<JoinRecord>(tool, input);
  if (!record || record->joinMethod > JoinRecord::kManyToMany) return;  // the tool refuses others
  const size_t otherBufferB = 1 + input.byte() % 64;
  const std::string textA = input.untilZero();
  const std::string textB = input.rest();
  const auto joined = [&](size_t bufferB) {
    TextReader inputB = memoryReader(textB, bufferB);
    return processText(textA, [&](TextReader& inputA, TextWriter& out) { joinFiles(*record, inputA, inputB, out); });
  };
  const std::string written = joined(kJoinBufferB);
  check(joined(otherBufferB) == written);
  if (record->joinMethod == JoinRecord::kByPosition)
    check(outputLines(written).size() == std::min(readAllLines(textA).size(), readAllLines(textB).size()));
}

void calcCase(const ToolInfo& tool, InputBytes& input) {
  const auto record = takeRecord<CalcRecord>(tool, input);
  if (!record) return;
  processText(input.rest(), [&](TextReader& in, TextWriter& out) { calculateLines(*record, in, out); });
}

// A record the report writer accepts is laid out and printed.
void reportCase(const ToolInfo& tool, InputBytes& input) {
  const auto record = takeRecord<ReportRecord>(tool, input);
  if (!record || pageSetupProblem(*record)) return;
  const ReportLayout layout = makeReportLayout(*record, datePicture({2026, 12, 20}));
  processText(input.rest(), [&](TextReader& in, TextWriter& out) { printReport(layout, in, out); });
}

// The combiner has no record: its count and separator arguments come first,
// each up to a zero byte.
void combineCase(const ToolInfo& tool, InputBytes& input) {
  std::string program(tool.program), count = input.untilZero(), separator = input.untilZero();
  char* argv[] = {program.data(), count.data(), separator.data(), nullptr};
  const CombSettings settings = readCombArguments(3, argv);
  if (settings.status != CombSettings::kFine) return;
  check(settings.count >= 1 && settings.count <= kMaxCombCount);
  const std::string text = input.rest();
  const std::string written =
      processText(text, [&](TextReader& in, TextWriter& out) { combineLines(settings, in, out); });
  // Every `count` lines make one, the last group filled up.
  const size_t perLine = static_cast<size_t>(settings.count);
  if (settings.separator.find_first_of("\r\n") == std::string::npos)
    check(outputLines(written).size() == (readAllLines(text).size() + perLine - 1) / perLine);
}

}  // namespace

void processToolInput(const ToolInfo& tool, const uint8_t* data, size_t size) {
  InputBytes input(data, size);
  // No default: a tool added to the catalogue must get its case here.
  switch (tool.id) {
    case ToolId::cut: return cutCase(tool, input);
    case ToolId::find: return findCase(tool, input);
    case ToolId::sum: return sumCase(tool, input);
    case ToolId::countMultiples: return countMultiplesCase(tool, input);
    case ToolId::deleteMultiples: return deleteMultiplesCase(tool, input);
    case ToolId::csv: return csvCase(tool, input);
    case ToolId::fix: return fixCase(tool, input);
    case ToolId::sort: return sortCase(tool, input);
    case ToolId::join: return joinCase(tool, input);
    case ToolId::calc: return calcCase(tool, input);
    case ToolId::report: return reportCase(tool, input);
    case ToolId::combine: return combineCase(tool, input);
  }
}

}  // namespace ledgra::fuzz
