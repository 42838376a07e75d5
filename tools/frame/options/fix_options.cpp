/*
 * Defines the command line of the converter from delimited values to fixed fields, with rows for
 * the two files and for one text that holds the delimiter characters side by side, so that ",;"
 * names two of them. An empty text is not written back, which leaves the blank as the default.
 */
#include "tools/frame/options/common_options.h"
#include "tools/frame/options/tool_command_lines.h"
#include "tools/frame/records/fix_record.h"

namespace ledgra {

const ToolCommandLine& fixCommandLine() {
  static const auto table = recordOptionTable<FixRecord>(
      {"convert delimited values to fixed fields",
       "Reads delimited values and writes each field padded to a fixed width. The delimiters are "
       "the characters that separate the fields; without any, the blank.",
       "ZvFix --input customers.csv --output customers.fix --delimiters ,"},
      {
          inputOption<FixRecord>(&FixRecord::inputFile),
          outputOption<FixRecord>(&FixRecord::outputFile),
          textOption<FixRecord>(
              {"--delimiters", "-d", "CHARS", "the characters that separate fields (the blank by default)"},
              &FixRecord::delimiters, FixRecord::kDelimitersCapacity),
      });
  return table;
}

}  // namespace ledgra
