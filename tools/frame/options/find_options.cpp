/*
 * Defines the command line of the line finder and translates its conditions between words and
 * stored codes. The four condition options end in appendCondition, which adds to the record's list
 * and, for a NUM- operator, notes the new entry's index in the settings beside the record. The
 * --where row's writer goes through the list and uses those indexes to restore the NUM- prefix.
 * The two lists therefore have to change together: removing or reordering conditions would leave
 * the indexes pointing at the wrong ones.
 */
#include <algorithm>
#include <array>
#include <cctype>

#include "platform/upper_case.h"
#include "tools/frame/decimal_key.h"
#include "tools/frame/options/common_options.h"
#include "tools/frame/options/tool_command_lines.h"
#include "tools/frame/records/find_record.h"

namespace ledgra {
namespace {

// The operators by name, in the order of their codes from 1.
constexpr std::array<std::string_view, 7> kOperatorNames = {"EQ", "LT", "GT", "LE", "GE", "NE", "IN"};

// An operator and whether it compares numbers: "NUM-" before a name
// other than IN compares the columns and the value as numbers.
constexpr std::string_view kNumericPrefix = "NUM-";

struct Operator {
  uint8_t code = kOperatorEqual;
  bool numeric = false;
};

// Accepts names in either case, or a plain code. "num-gt" loses its prefix, matches GT at index 2
// and gives code 3 with `numeric` set. NUM-IN is refused, because IN looks for text within the
// columns. A code such as 9 is kept even if no name belongs to it, but a code cannot ask for a
// numeric comparison.
Operator readOperator(const std::string& text) {
  std::string name = upperCase(text);
  const bool numeric = name.starts_with(kNumericPrefix);
  if (numeric) name.erase(0, kNumericPrefix.size());
  for (size_t i = 0; i < kOperatorNames.size(); ++i)
    if (name == kOperatorNames[i] && !(numeric && i + 1 == kOperatorIn)) return {static_cast<uint8_t>(i + 1), numeric};
  if (!numeric && !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])))
    return {static_cast<uint8_t>(readWholeNumber(text, 0, 255)), false};
  if (numeric) throw OptionError("unknown operator '" + text + "' (NUM-EQ, NUM-NE, NUM-LT, NUM-LE, NUM-GT or NUM-GE)");
  throw OptionError("unknown operator '" + text + "' (EQ, NE, LT, LE, GT, GE or IN)");
}

// Codes 1 to 7 come out as names, so an operator given as 3 is written GT. Code 0 and those from 8
// up stay numbers, which readOperator accepts again.
std::string writeOperator(uint8_t code, bool numeric) {
  if (code >= 1 && code <= kOperatorNames.size())
    return std::string(numeric ? kNumericPrefix : "") + std::string(kOperatorNames[code - 1]);
  return std::to_string(code);
}

uint8_t readConnective(const std::string& text) {
  const std::string name = upperCase(text);
  if (name == "FIRST" || name == "WHERE") return kConnectiveFirst;
  if (name == "OR") return kConnectiveOr;
  if (name == "AND") return kConnectiveAnd;
  return static_cast<uint8_t>(readWholeNumber(text, 0, 255));
}

using FindModel = WithSettings<FindRecord>;

// Appends RANGE OP TEXT from `values`, joined by `connective`; a numeric
// operator needs a number for its value.
void appendCondition(FindModel& model, uint8_t connective, std::span<const std::string> values) {
  // The condition is built and checked in full before either list is touched, so a bad range,
  // operator or value leaves the model as it was.
  FindCondition condition;
  condition.connective = connective;
  const ColumnRange range = readColumnRange(values[0]);
  condition.start = range.start;
  condition.length = range.length;
  const Operator op = readOperator(values[1]);
  condition.operatorCode = op.code;
  // The value is stored as text even for a numeric operator; readDecimal serves here only to check
  // it.
  condition.value = readText(values[2], FindCondition::kValueCapacity);
  if (op.numeric && !readDecimal(condition.value))
    throw OptionError("'" + condition.value + "' is not a number, which " + values[1] + " needs");
  appendEntry(model.record.conditions, std::move(condition));
  // The index is taken after the append, when the new condition is the last one. Had the list been
  // full, appendEntry would have thrown and no index would be noted.
  if (op.numeric) model.settings.find.numericConditions.push_back(model.record.conditions.size() - 1);
}

// The row gets no writer, since writeConditions on the --where row already covers conditions of
// every connective.
Option<FindModel> conditionOption(OptionDoc doc, uint8_t connective) {
  return {doc,
          [=](FindModel& model, std::span<const std::string> values) { appendCondition(model, connective, values); }};
}

bool isNumeric(const FindModel& model, size_t index) {
  const std::vector<size_t>& numeric = model.settings.find.numericConditions;
  return std::find(numeric.begin(), numeric.end(), index) != numeric.end();
}

void writeConditions(const FindModel& model, WrittenOptions& out) {
  const std::vector<FindCondition>& conditions = model.record.conditions;
  for (size_t i = 0; i < conditions.size(); ++i) {
    const FindCondition& condition = conditions[i];
    std::vector<std::string> values = {writeRange(condition.start, condition.length),
                                       writeOperator(condition.operatorCode, isNumeric(model, i)), condition.value};
    // The conditions are joined left to right, so they are written in list order and not grouped
    // by option. A connective without an option of its own, such as 9, goes in front of the other
    // values: --condition 9 RANGE OP TEXT.
    switch (condition.connective) {
      case kConnectiveFirst: out.push_back({"--where", values}); break;
      case kConnectiveOr: out.push_back({"--or", values}); break;
      case kConnectiveAnd: out.push_back({"--and", values}); break;
      default:
        values.insert(values.begin(), std::to_string(condition.connective));
        out.push_back({"--condition", values});
    }
  }
}

}  // namespace

const ToolCommandLine& findCommandLine() {
  static const auto table = settingsOptionTable<FindRecord>(
      {"select the lines that meet conditions on their columns",
       "Copies each input line for which the conditions hold. The conditions are joined left to "
       "right: --where starts, --and and --or join the next one to the result so far. An operator "
       "compares the columns' text with the value: EQ, NE, LT, LE, GT, GE, or IN (the value occurs "
       "in the columns). NUM-EQ, NUM-NE, NUM-LT, NUM-LE, NUM-GT and NUM-GE compare them as signed "
       "decimal numbers instead, as in --where 33-42 NUM-GT 1000: blanks around the digits, a "
       "leading + or -, or a trailing - as ledgers write it, and a decimal point are read; columns "
       "that hold no such number (blank, empty, or any other text) never meet a NUM- condition, "
       "NUM-NE included. A directive file cannot hold a NUM- condition: give it as an option.",
       "ZvFind --input customers.txt --output chosen.txt --where 42-43 EQ TX --or 42-43 EQ IL"},
      {
          inputOption<FindModel>(inRecord(&FindRecord::inputFile)),
          outputOption<FindModel>(inRecord(&FindRecord::outputFile)),
          flagOption<FindModel>({"--ignore-case", "", "", "compare texts without regard to case"},
                                inRecord(&FindRecord::ignoreCase)),
          {{"--where", "-w", "RANGE OP TEXT", "the first condition: the columns RANGE compared by OP with TEXT"},
           [](FindModel& model, std::span<const std::string> values) {
             appendCondition(model, kConnectiveFirst, values);
           },
           writeConditions},
          conditionOption({"--and", "", "RANGE OP TEXT", "a further condition that must hold as well"}, kConnectiveAnd),
          conditionOption({"--or", "", "RANGE OP TEXT", "a further condition that may hold instead"}, kConnectiveOr),
          {{"--condition", "", "JOIN RANGE OP TEXT",
            "a condition with its connective by name (first, and, or) or code; OP may be a code too"},
           [](FindModel& model, std::span<const std::string> values) {
             // JOIN is the first of four values; dropping it leaves the RANGE OP TEXT that
             // appendCondition expects at positions 0 to 2.
             appendCondition(model, readConnective(values[0]), values.subspan(1));
           }},
      });
  return table;
}

}  // namespace ledgra
