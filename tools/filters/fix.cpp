#include "tools/filters/fix.h"

#include <algorithm>
#include <string>

#include "tools/filters/text_trim.h"

namespace ledgra {
namespace {

// Takes the next field off the front of `rest`: skips the delimiters before
// the field's first word, takes the word, and drops the one character after
// it. When only delimiters are left, the field is empty and one of them goes.
std::string_view nextField(std::string_view& rest, const DelimiterSet& delimiters) {
  size_t first = 0;
  while (first < rest.size() && delimiters.contains(rest[first])) ++first;
  if (first == rest.size()) {
    rest.remove_prefix(1);
    return {};
  }
  size_t end = first;
  while (end < rest.size() && !delimiters.contains(rest[end])) ++end;
  const std::string_view word = rest.substr(first, end - first);
  rest.remove_prefix(std::min(end + 1, rest.size()));
  return word;
}

// The field followed by blanks up to `width`; a longer field is not cut.
void appendPadded(std::string& out, std::string_view field, size_t width) {
  out.append(field);
  if (field.size() < width) out.append(width - field.size(), ' ');
}

}  // namespace

DelimiterSet::DelimiterSet(std::string_view delimiters) {
  for (int code = 0; code < 32; ++code) members_[code] = true;
  if (delimiters.empty()) members_[' '] = true;
  for (const char c : delimiters) members_[static_cast<unsigned char>(c)] = true;
}

void splitFields(std::string_view line, const DelimiterSet& delimiters,
                 std::vector<std::string_view>& fields) {
  fields.clear();
  std::string_view rest = trim(line);
  while (!rest.empty()) fields.push_back(nextField(rest, delimiters));
}

void FieldWidths::widen(size_t position, size_t length) {
  if (length <= width(position)) return;
  if (position >= widths_.size()) widths_.resize(position + 1);
  widths_[position] = length;
}

void fixFields(const FixRecord& record, TextReader& input, TextWriter& output) {
  const DelimiterSet delimiters(record.delimiters);
  FieldWidths widths;
  std::string_view line;
  std::string out;
  std::vector<std::string_view> fields;
  while (input.nextLine(line)) {
    splitFields(line, delimiters, fields);
    for (size_t k = 0; k < fields.size(); ++k) widths.widen(k, fields[k].size());
  }
  input.rewind();
  while (input.nextLine(line)) {
    splitFields(line, delimiters, fields);
    out.clear();
    for (size_t k = 0; k < fields.size(); ++k) appendPadded(out, fields[k], widths.width(k));
    output.writeLine(out);
  }
}

int fixMain(int argc, char** argv) {
  return runFilterTool<FixRecord>(argc, argv, toolInfo(ToolId::fix),
                                  [](FixRecord& record, TextReader& input, TextWriter& output) {
                                    fixFields(record, input, output);
                                  });
}

}  // namespace ledgra
