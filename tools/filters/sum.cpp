/*
 * Adds up chosen columns over a whole input and writes the totals as one line. sumLines makes a
 * RunningTotal from each field of the record, offers it the field's columns of every line, and
 * appends the totals in field order once the input has ended. Text that is neither blank nor a
 * number does not stop the run: it is tallied in LeftOutFields, which sumMain turns into a notice
 * after sumLines has returned.
 */
#include "tools/filters/sum.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "tools/filters/sum_number.h"
#include "tools/frame/column_text.h"
#include "tools/frame/fixed_text.h"

namespace ledgra {

namespace {

// One field's running total. Integer totals wrap around as 32-bit two's
// complement numbers; real totals are kept as doubles, which hold every
// 6-byte real exactly and add with more precision than it.
struct RunningTotal {
  RunningTotal(const SumField& field, const SumSettings& settings)
      : start(field.start),
        length(field.length),
        isInteger(field.isIntegerSum()),
        integer(isInteger ? static_cast<uint32_t>(field.integerTotal()) : 0),
        real(isInteger ? 0.0 : field.realTotal()),
        settings(settings) {}

  // Adds the text's number; false when it is no number.
  bool add(std::string_view text) {
    if (isInteger) {
      const auto value = settings.ledgerNumbers ? readLedgerInteger(text) : readSumInteger(text);
      // Unsigned addition wraps by definition, where signed overflow would be undefined.
      // 2147483647 plus 1 is held as 2147483648, which appendTo writes as -2147483648.
      if (value) integer += static_cast<uint32_t>(*value);
      return value.has_value();
    }
    const auto value = settings.ledgerNumbers ? readLedgerReal(text) : readSumReal(text);
    if (value) real += *value;
    return value.has_value();
  }

  // Appends the total and its blank.
  void appendTo(std::string& out) const {
    if (isInteger) {
      // The longest value, -2147483648, takes 11 characters, so to_chars cannot run out of room
      // and its error code is not looked at.
      char buffer[16];
      out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, static_cast<int32_t>(integer)).ptr);
    } else {
      appendFixed(out, real, settings.decimals);
    }
    out += ' ';
  }

  int start;
  int length;
  // Must stay declared before integer and real: members are initialized in declaration order, and
  // the initializers of both read it.
  bool isInteger;
  uint32_t integer;
  double real;
  SumSettings settings;
};

// True for an empty text as well. Only the space counts, so a field holding a tab is not blank.
bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

void countLeftOut(LeftOutFields& leftOut, long long lineNumber, const RunningTotal& total) {
  // The place is kept for the first field left out; later ones raise the count alone.
  if (leftOut.count++ > 0) return;
  leftOut.firstLine = lineNumber;
  leftOut.firstStart = total.start;
  leftOut.firstLength = total.length;
}

}  // namespace

LeftOutFields sumLines(const SumRecord& record, const SumSettings& settings, TextReader& input, TextWriter& output) {
  std::vector<RunningTotal> totals;
  for (const SumField& field : record.fields) totals.emplace_back(field, settings);
  LeftOutFields leftOut;
  long long lineNumber = 0;
  std::string_view line;
  while (input.nextLine(line)) {
    ++lineNumber;
    for (RunningTotal& total : totals) {
      const std::string_view text = columnText(line, total.start, total.length);
      // A line too short to reach the column gives an empty text, which adds nothing and is not
      // counted as left out.
      if (!total.add(text) && !isBlank(text)) countLeftOut(leftOut, lineNumber, total);
    }
  }
  std::string result;
  for (const RunningTotal& total : totals) total.appendTo(result);
  output.writeLine(result);
  return leftOut;
}

std::string leftOutText(const LeftOutFields& leftOut) {
  // A stored start of 0 means column 1, as columnText takes it, so start 0 with length 5 is
  // reported as columns 1-5.
  const int first = std::max(leftOut.firstStart, 1);
  const std::string where = " (the first in line " + std::to_string(leftOut.firstLine) + ", columns " +
                            std::to_string(first) + "-" + std::to_string(first + leftOut.firstLength - 1) + ")";
  if (leftOut.count == 1) return "1 field was left out of the totals: it is not a number" + where;
  return std::to_string(leftOut.count) + " fields were left out of the totals: they are not numbers" + where;
}

int sumMain(int argc, char** argv) {
  const ToolInfo& info = toolInfo(ToolId::sum);
  return runFilterTool<SumRecord>(argc, argv, info,
                                  SettingsFilterProcess<SumRecord>([&](SumRecord& record, const ToolSettings& settings,
                                                                       TextReader& input, TextWriter& output) {
                                    const LeftOutFields leftOut = sumLines(record, settings.sum, input, output);
                                    if (leftOut.count > 0) explainNotice(info.program, leftOutText(leftOut));
                                  }));
}

}  // namespace ledgra
