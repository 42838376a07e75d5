#include "tools/filters/csv.h"

#include <algorithm>

#include "tools/filters/text_trim.h"
#include "tools/frame/column_text.h"

namespace ledgra {
namespace {

constexpr size_t kMaxLine = TextReader::kMaxLine;

// Appends what of `text` still fits in a line of 255 characters.
void appendWithin(std::string& out, std::string_view text) {
  const size_t room = kMaxLine - std::min(out.size(), kMaxLine);
  out.append(text.substr(0, room));
}

void appendQuoted(std::string& out, std::string_view text) {
  appendWithin(out, "\"");
  appendWithin(out, text);
  appendWithin(out, "\",");
}

// A numeric field as a bare value: its first word without commas, and a
// trailing minus sign moved to the front. It is not checked to be a number.
void appendNumber(std::string& out, std::string_view text) {
  text = trim(text);
  text = text.substr(0, text.find(' '));
  char value[kMaxLine + 1];
  size_t size = 0;
  for (const char c : text)
    if (c != ',') value[size++] = c;
  if (size > 0 && value[size - 1] == '-') {
    std::copy_backward(value, value + size - 1, value + size);
    value[0] = '-';
  }
  appendWithin(out, std::string_view(value, size));
  appendWithin(out, ",");
}

}  // namespace

const ToolInfo kCsvTool{"ZvCSV ", "version 2.0a", "Command file required.", CsvRecord::kSize};

void csvLine(const CsvRecord& record, std::string_view line, std::string& out) {
  out.clear();
  for (const CsvField& field : record.fields) {
    const std::string_view text = columnText(line, field.start, field.length);
    switch (field.fieldType) {
      case kAlpha: appendQuoted(out, text); break;
      case kTrimmedAlpha: appendQuoted(out, trim(text)); break;
      case kNumeric: appendNumber(out, text); break;
      default: break;  // outside the format: the field is left out
    }
  }
  // Normally the comma after the last field; on a cut line, its last character.
  if (!out.empty()) out.pop_back();
}

void convertToCsv(const CsvRecord& record, TextReader& input, TextWriter& output) {
  std::string line, out;
  while (input.readLine(line)) {
    csvLine(record, line, out);
    output.writeLine(out);
  }
}

int csvMain(int argc, char** argv) {
  return runFilterTool<CsvRecord>(argc, argv, kCsvTool,
                                  [](CsvRecord& record, TextReader& input, TextWriter& output) {
                                    convertToCsv(record, input, output);
                                  });
}

}  // namespace ledgra
