#include "tools/calc/field_substitution.h"

#include "tools/frame/column_text.h"

namespace ledgra {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view fieldText(const CalcRecord& record, int digit, std::string_view line) {
  constexpr std::string_view kZero = "0";
  if (digit == 0) return kZero;
  const ColumnRange& field = record.fields[digit - 1];
  if (field.start == 0) return kZero;
  const std::string_view text = columnText(line, field.start, field.length);
  return text.empty() ? kZero : text;
}

}  // namespace

void substituteFields(const CalcRecord& record, std::string_view line, std::string& equation) {
  const std::string& source = record.equation;
  equation.clear();
  for (size_t i = 0; i < source.size(); ++i) {
    if (source[i] == 'F' && i + 1 < source.size() && isDigit(source[i + 1])) {
      equation.append(fieldText(record, source[i + 1] - '0', line));
      ++i;
    } else {
      equation.push_back(source[i]);
    }
  }
}

}  // namespace ledgra
