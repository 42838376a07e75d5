#include "tools/filters/csv.h"

#include "tools/filters/text_trim.h"
#include "tools/frame/column_text.h"

namespace ledgra {
namespace {

void appendQuoted(std::string& out, std::string_view text) {
  out += '"';
  out.append(text);
  out += "\",";
}

// A numeric field as a bare value: its first word without commas, and a
// trailing minus sign moved to the front. It is not checked to be a number.
void appendNumber(std::string& out, std::string_view text) {
  text = trim(text);
  text = text.substr(0, text.find(' '));
  // A minus that ends the word once its commas are gone goes first.
  if (const size_t last = text.find_last_not_of(','); last != std::string_view::npos && text[last] == '-') {
    out += '-';
    text = text.substr(0, last);
  }
  // The pieces between the commas go out one after another.
  for (size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',')) {
    out.append(text.substr(0, comma));
    text.remove_prefix(comma + 1);
  }
  out.append(text);
  out += ',';
}

}  // namespace

void csvLine(const CsvRecord& record, std::string_view line, std::string& out) {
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
  if (!out.empty()) out.pop_back();  // the comma after the last field
}

void convertToCsv(const CsvRecord& record, TextReader& input, TextWriter& output) {
  std::string_view line;
  std::string out;
  while (input.nextLine(line)) {
    csvLine(record, line, out);
    output.writeLine(out);
  }
}

int csvMain(int argc, char** argv) {
  return runFilterTool<CsvRecord>(argc, argv, toolInfo(ToolId::csv),
                                  [](CsvRecord& record, TextReader& input, TextWriter& output) {
                                    convertToCsv(record, input, output);
                                  });
}

}  // namespace ledgra
