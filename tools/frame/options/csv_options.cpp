/*
 * Defines the command line of the CSV converter, whose four field options fill one ordered list in
 * the record. The options differ in the type byte they store with a column range, so reading goes
 * through one shared factory, fieldOption. Writing is left to the --field row alone, which walks
 * the whole list and picks the option name from each entry's type.
 */
#include "tools/frame/options/common_options.h"
#include "tools/frame/options/tool_command_lines.h"
#include "tools/frame/records/csv_record.h"

namespace ledgra {
namespace {

// A type byte that is none of the three leaves the field out; it is kept as this one.
constexpr uint8_t kCsvSkipped = 3;

struct CsvFieldOption {
  OptionDoc doc;
  uint8_t fieldType;
};

constexpr CsvFieldOption kFieldOptions[] = {
    {{"--field", "-f", "RANGE", "a field of the columns RANGE as quoted text, blanks removed at both ends"},
     kCsvTrimmedAlpha},
    {{"--untrimmed", "", "RANGE", "a field as quoted text, blanks kept"}, kCsvAlpha},
    {{"--number", "", "RANGE", "a numeric field, written without quotes"}, kCsvNumeric},
    {{"--skip", "", "RANGE", "a field left out of the line"}, kCsvSkipped},
};

// The last row of kFieldOptions doubles as the fallback and must stay the --skip row. A field with
// an unknown type byte is therefore written as --skip, and reading that back stores kCsvSkipped in
// place of the old byte.
const OptionDoc& docOfType(uint8_t fieldType) {
  for (const CsvFieldOption& option : kFieldOptions)
    if (option.fieldType == fieldType) return option.doc;
  return kFieldOptions[3].doc;
}

// Exactly one row may have `writesAll` set: a second would write the list twice, and one writer
// per type would lose the order in which, say, --number stood between two --field options.
Option<CsvRecord> fieldOption(const CsvFieldOption& option, bool writesAll) {
  Option<CsvRecord> row{option.doc, [type = option.fieldType](CsvRecord& record, std::span<const std::string> values) {
                          const ColumnRange range = readColumnRange(values[0]);
                          appendEntry(record.fields, CsvField{range.start, range.length, type});
                        }};
  if (writesAll)
    row.write = [](const CsvRecord& record, WrittenOptions& out) {
      for (const CsvField& field : record.fields)
        out.push_back({std::string(docOfType(field.fieldType).name), {writeRange(field.start, field.length)}});
    };
  return row;
}

}  // namespace

const ToolCommandLine& csvCommandLine() {
  static const auto table = recordOptionTable<CsvRecord>(
      {"convert fixed fields to comma-delimited values",
       "Writes each input line as comma-delimited values: each field the text of its column range, "
       "in the order the options give them; text fields in double quotes.",
       "ZvCSV --input customers.txt --output customers.csv --field 1-5 --field 7-26 --number 44-53"},
      {
          inputOption<CsvRecord>(&CsvRecord::inputFile),
          outputOption<CsvRecord>(&CsvRecord::outputFile),
          fieldOption(kFieldOptions[0], true),
          fieldOption(kFieldOptions[1], false),
          fieldOption(kFieldOptions[2], false),
          fieldOption(kFieldOptions[3], false),
      });
  return table;
}

}  // namespace ledgra
