#include "tools/filters/sum.h"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "tools/filters/sum_number.h"
#include "tools/frame/column_text.h"

namespace ledgra {

namespace {

// One field's running total. Integer totals wrap around as 32-bit two's
// complement numbers; real totals are kept as doubles, which hold every
// 6-byte real exactly and add with more precision than it.
struct RunningTotal {
  explicit RunningTotal(const SumField& field)
      : start(field.start),
        length(field.length),
        isInteger(field.isIntegerSum()),
        integer(isInteger ? static_cast<uint32_t>(field.integerTotal()) : 0),
        real(isInteger ? 0.0 : field.realTotal()) {}

  void add(std::string_view text) {
    if (isInteger) {
      if (const auto value = readSumInteger(text)) integer += static_cast<uint32_t>(*value);
    } else {
      if (const auto value = readSumReal(text)) real += *value;
    }
  }

  // Appends the total and its blank.
  void appendTo(std::string& out) const {
    char buffer[400];  // room for any double in fixed notation
    const auto result =
        isInteger ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<int32_t>(integer))
                  : std::to_chars(buffer, buffer + sizeof buffer, real, std::chars_format::fixed, 2);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    // A real total that shows as zero is written without a sign: a sum like
    // -0.10 - 0.20 + 0.30 leaves a tiny negative rest of binary rounding.
    if (!isInteger && text == "-0.00") text.remove_prefix(1);
    out.append(text);
    out += ' ';
  }

  int start;
  int length;
  bool isInteger;
  uint32_t integer;
  double real;
};

}  // namespace

void sumLines(const SumRecord& record, TextReader& input, TextWriter& output) {
  std::vector<RunningTotal> totals(record.fields.begin(), record.fields.end());
  std::string_view line;
  while (input.nextLine(line))
    for (RunningTotal& total : totals) total.add(columnText(line, total.start, total.length));
  std::string result;
  for (const RunningTotal& total : totals) total.appendTo(result);
  output.writeLine(result);
}

int sumMain(int argc, char** argv) {
  return runFilterTool<SumRecord>(argc, argv, toolInfo(ToolId::sum),
                                  [](SumRecord& record, TextReader& input, TextWriter& output) {
                                    sumLines(record, input, output);
                                  });
}

}  // namespace ledgra
