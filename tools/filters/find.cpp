#include "tools/filters/find.h"

#include <string>

#include "platform/upper_case.h"
#include "tools/filters/find_condition.h"
#include "tools/frame/column_text.h"

namespace ledgra {

void findLines(FindRecord& record, TextReader& input, TextWriter& output) {
  // The values are upper-cased once; the field texts once per line.
  if (record.ignoreCase)
    for (FindCondition& condition : record.conditions) condition.value = upperCase(condition.value);
  std::string_view line;
  std::string upperField;
  while (input.nextLine(line)) {
    for (FindCondition& condition : record.conditions) {
      std::string_view field = columnText(line, condition.start, condition.length);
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
  return runFilterTool<FindRecord>(argc, argv, toolInfo(ToolId::find),
                                   [](FindRecord& record, TextReader& input, TextWriter& output) {
                                     findLines(record, input, output);
                                   });
}

}  // namespace ledgra
