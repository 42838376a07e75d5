#include "tools/filters/csv.h"

#include "tools/filters/text_trim.h"
#include "tools/frame/column_text.h"

namespace ledgra {
namespace {

void appendQuoted(BoundedLine& out, std::string_view text) {
  out.append('"');
  out.append(text);
  out.append('"');
  out.append(',');
}

// A numeric field as a bare value: its first word without commas, and a
// trailing minus sign moved to the front. It is not checked to be a number.
void appendNumber(BoundedLine& out, std::string_view text) {
  text = trim(text);
  text = text.substr(0, text.find(' '));
  BoundedLine value;
  for (const char c : text)
    if (c != ',') value.append(c);
  std::string_view digits = value.view();
  if (!digits.empty() && digits.back() == '-') {
    out.append('-');
    digits.remove_suffix(1);
  }
  out.append(digits);
  out.append(',');
}

}  // namespace

void csvLine(const CsvRecord& record, std::string_view line, BoundedLine& out) {
  out.clear();
  for (const CsvField& field : record.fields) {
    const std::string_view text = columnText(line, field.start, field.length);
    switch (field.fieldType) {
      case kCsvAlpha: appendQuoted(out, text); break;
      case kCsvTrimmedAlpha: appendQuoted(out, trim(text)); break;
      case kCsvNumeric: appendNumber(out, text); break;
      default: break;  // outside the format: the field is left out
    }
  }
  // Normally the comma after the last field; on a cut line, its last character.
  out.dropLast();
}

void convertToCsv(const CsvRecord& record, TextReader& input, TextWriter& output) {
  std::string line;
  BoundedLine out;
  while (input.readLine(line)) {
    csvLine(record, line, out);
    output.writeLine(out.view());
  }
}

int csvMain(int argc, char** argv) {
  return runFilterTool<CsvRecord>(argc, argv, toolInfo(ToolId::csv),
                                  [](CsvRecord& record, TextReader& input, TextWriter& output) {
                                    convertToCsv(record, input, output);
                                  });
}

}  // namespace ledgra
