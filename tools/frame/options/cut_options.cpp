/*
 * Defines the command line of the column cutter, whose output line is a single list of parts, each
 * a column range or a literal text. --columns and --text both append to that list, so their order
 * on the command line is the order of the output. Only the --columns row has a writer for the
 * list, and it covers both kinds.
 */
#include "tools/frame/options/common_options.h"
#include "tools/frame/options/tool_command_lines.h"
#include "tools/frame/records/cut_record.h"

namespace ledgra {

const ToolCommandLine& cutCommandLine() {
  static const auto table = recordOptionTable<CutRecord>(
      {"cut and rearrange the columns of every line",
       "Writes one output line per input line, put together from column ranges of the input line "
       "and literal texts, in the order the options give them.",
       "ZvTU --input customers.txt --output names.txt --columns 1-5 --text ' ' --columns 7-26"},
      {
          inputOption<CutRecord>(&CutRecord::inputFile),
          outputOption<CutRecord>(&CutRecord::outputFile),
          {{"--columns", "-c", "RANGE", "append the columns START-END (or START+LENGTH) of the input line"},
           [](CutRecord& record, std::span<const std::string> values) {
             const ColumnRange range = readColumnRange(values[0]);
             appendEntry(record.fields, FieldSpec::columns(range.start, range.length));
           },
           [](const CutRecord& record, WrittenOptions& out) {
             // One pass over the mixed list keeps the order: a range, a blank text and another
             // range come out as --columns, --text, --columns. A separate writer on the --text row
             // would write the texts a second time.
             for (const FieldSpec& field : record.fields) {
               if (field.isColumnRange())
                 out.push_back({"--columns", {writeRange(field.start, field.length)}});
               else
                 out.push_back({"--text", {field.literal}});
             }
           }},
          {{"--text", "-t", "TEXT", "append a literal text of at most 40 characters"},
           [](CutRecord& record, std::span<const std::string> values) {
             appendEntry(record.fields, FieldSpec::text(readText(values[0], FieldSpec::kLiteralCapacity)));
           }},
      });
  return table;
}

}  // namespace ledgra
