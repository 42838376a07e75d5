#include "tools/filters/find.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/upper_case.h"
#include "tools/filters/find_condition.h"
#include "tools/frame/column_text.h"

namespace ledgra {

namespace {

// How a condition compares: as texts, or as numbers with its value read
// as one (a value that is no number never holds). The numbers view the
// values in the conditions, which must stay as they are.
struct Comparison {
  bool numeric = false;
  std::optional<DecimalNumber> value;
};

std::vector<Comparison> comparisons(const std::vector<FindCondition>& conditions, const FindSettings& settings) {
  std::vector<Comparison> result(conditions.size());
  for (const size_t index : settings.numericConditions)
    if (index < conditions.size()) result[index] = {true, readDecimal(conditions[index].value)};
  return result;
}

}  // namespace

void findLines(FindRecord& record, const FindSettings& settings, TextReader& input, TextWriter& output) {
  // The values are upper-cased once; the field texts once per line.
  if (record.ignoreCase)
    for (FindCondition& condition : record.conditions) condition.value = upperCase(condition.value);
  const std::vector<Comparison> compare = comparisons(record.conditions, settings);
  std::string_view line;
  std::string upperField;
  while (input.nextLine(line)) {
    for (size_t i = 0; i < record.conditions.size(); ++i) {
      FindCondition& condition = record.conditions[i];
      std::string_view field = columnText(line, condition.start, condition.length);
      if (compare[i].numeric) {
        const auto& value = compare[i].value;
        condition.matched = value && numericConditionHolds(condition.operatorCode, field, *value) ? 1 : 0;
        continue;
      }
      if (record.ignoreCase) {
        upperCaseInto(field, upperField);
        field = upperField;
      }
      condition.matched = conditionHolds(condition.operatorCode, field, condition.value) ? 1 : 0;
    }
    if (combineConditions(record.conditions)) output.writeLine(line);
  }
}

int findMain(int argc, char** argv) {
  return runFilterTool<FindRecord>(
      argc, argv, toolInfo(ToolId::find),
      SettingsFilterProcess<FindRecord>([](FindRecord& record, const ToolSettings& settings, TextReader& input,
                                           TextWriter& output) { findLines(record, settings.find, input, output); }));
}

}  // namespace ledgra
