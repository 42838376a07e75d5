#include "tools/frame/options/common_options.h"
#include "tools/frame/options/tool_command_lines.h"
#include "tools/frame/records/sort_record.h"

namespace ledgra {
namespace {

// The sort tool takes an empty input name for no input at all, so
// standard input is reached by its device name.
constexpr const char* kStandardInput = "/dev/stdin";

Option<SortRecord> keyOption(OptionDoc doc, uint8_t order) {
  return {doc, [=](SortRecord& record, std::span<const std::string> values) {
            const ColumnRange range = readColumnRange(values[0]);
            appendEntry(record.keys, SortKey{order, range.start, range.length});
          }};
}

}  // namespace

const ToolCommandLine& sortCommandLine() {
  static Option<SortRecord> key =
      keyOption({"--key", "-k", "RANGE", "the next key: the columns RANGE in ascending order"}, SortKey::kAscending);
  key.write = [](const SortRecord& record, WrittenOptions& out) {
    for (const SortKey& sortKey : record.keys)
      out.push_back({sortKey.ascending() ? "--key" : "--descending", {writeRange(sortKey.start, sortKey.length)}});
  };
  static const auto table = recordOptionTable<SortRecord>(
      {"sort lines on up to 50 keys",
       "Sorts the input lines by the keys in turn, each ascending or descending, comparing "
       "character codes; a file larger than memory is sorted through a work file. The output may "
       "be a file or the devices CON, LST or AUX.",
       "ZvSort --input customers.txt --output by-state.txt --key 42-43 --descending 44-53",
       "the directive file or the output file cannot be opened, or a line is longer than the record size"},
      {
          inputOption<SortRecord>(&SortRecord::inputFile, kStandardInput),
          outputOption<SortRecord>(&SortRecord::outputFile),
          key,
          keyOption({"--descending", "-r", "RANGE", "the next key, in descending order"}, SortKey::kDescending),
          numberOption<SortRecord>(
              {"--record-size", "", "BYTES", "bytes each line takes in the sort, its length byte included (80)"},
              &SortRecord::recordSize, INT16_MIN, INT16_MAX),
      });
  return table;
}

}  // namespace ledgra
