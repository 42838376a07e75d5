#include <array>
#include <cctype>

#include "platform/upper_case.h"
#include "tools/frame/options/common_options.h"
#include "tools/frame/options/tool_command_lines.h"
#include "tools/frame/records/find_record.h"

namespace ledgra {
namespace {

// The operators by name, in the order of their codes from 1.
constexpr std::array<std::string_view, 7> kOperatorNames = {"EQ", "LT", "GT", "LE", "GE", "NE", "IN"};

uint8_t readOperator(const std::string& text) {
  const std::string name = upperCase(text);
  for (size_t i = 0; i < kOperatorNames.size(); ++i)
    if (name == kOperatorNames[i]) return static_cast<uint8_t>(i + 1);
  if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0])))
    return static_cast<uint8_t>(readWholeNumber(text, 0, 255));
  throw OptionError("unknown operator '" + text + "' (EQ, NE, LT, LE, GT, GE or IN)");
}

std::string writeOperator(uint8_t code) {
  if (code >= 1 && code <= kOperatorNames.size()) return std::string(kOperatorNames[code - 1]);
  return std::to_string(code);
}

uint8_t readConnective(const std::string& text) {
  const std::string name = upperCase(text);
  if (name == "FIRST" || name == "WHERE") return kConnectiveFirst;
  if (name == "OR") return kConnectiveOr;
  if (name == "AND") return kConnectiveAnd;
  return static_cast<uint8_t>(readWholeNumber(text, 0, 255));
}

// RANGE OP TEXT from `values`, joined by `connective`.
FindCondition readCondition(uint8_t connective, std::span<const std::string> values) {
  FindCondition condition;
  condition.connective = connective;
  const ColumnRange range = readColumnRange(values[0]);
  condition.start = range.start;
  condition.length = range.length;
  condition.operatorCode = readOperator(values[1]);
  condition.value = readText(values[2], FindCondition::kValueCapacity);
  return condition;
}

Option<FindRecord> conditionOption(OptionDoc doc, uint8_t connective) {
  return {doc, [=](FindRecord& record, std::span<const std::string> values) {
            appendEntry(record.conditions, readCondition(connective, values));
          }};
}

void writeConditions(const FindRecord& record, WrittenOptions& out) {
  for (const FindCondition& condition : record.conditions) {
    std::vector<std::string> values = {writeRange(condition.start, condition.length),
                                       writeOperator(condition.operatorCode), condition.value};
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
  static const auto table = recordOptionTable<FindRecord>(
      {"select the lines that meet conditions on their columns",
       "Copies each input line for which the conditions hold. The conditions are joined left to "
       "right: --where starts, --and and --or join the next one to the result so far. An operator "
       "compares the columns' text with the value: EQ, NE, LT, LE, GT, GE, or IN (the value occurs "
       "in the columns).",
       "ZvFind --input customers.txt --output chosen.txt --where 42-43 EQ TX --or 42-43 EQ IL"},
      {
          inputOption<FindRecord>(&FindRecord::inputFile),
          outputOption<FindRecord>(&FindRecord::outputFile),
          flagOption<FindRecord>({"--ignore-case", "", "", "compare texts without regard to case"},
                                 &FindRecord::ignoreCase),
          {{"--where", "-w", "RANGE OP TEXT", "the first condition: the columns RANGE compared by OP with TEXT"},
           [](FindRecord& record, std::span<const std::string> values) {
             appendEntry(record.conditions, readCondition(kConnectiveFirst, values));
           },
           writeConditions},
          conditionOption({"--and", "", "RANGE OP TEXT", "a further condition that must hold as well"}, kConnectiveAnd),
          conditionOption({"--or", "", "RANGE OP TEXT", "a further condition that may hold instead"}, kConnectiveOr),
          {{"--condition", "", "JOIN RANGE OP TEXT",
            "a condition with its connective by name (first, and, or) or code; OP may be a code too"},
           [](FindRecord& record, std::span<const std::string> values) {
             appendEntry(record.conditions, readCondition(readConnective(values[0]), values.subspan(1)));
           }},
      });
  return table;
}

}  // namespace ledgra
