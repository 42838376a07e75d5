/*
 * Joins each run of a given number of input lines into one output line, with the separator written
 * after each of them, the last included. combMain answers the program options first, then has the
 * arguments read into settings, and opens input and output only when their status is fine.
 */
#include "tools/filters/comb.h"

#include "platform/number_text.h"
#include "platform/runtime_error.h"
#include "tools/frame/tool_catalogue.h"
#include "tools/frame/tool_console.h"
#include "tools/frame/options/program_page.h"

namespace ledgra {

// A count that is not a number or is too large returns at once, before the separator is looked at.
// A count below 1 is no error and keeps the default.
CombSettings readCombArguments(int argc, char** argv) {
  CombSettings settings;
  if (argc >= 2) {
    const IntegerText count = readIntegerText(argv[1]);
    switch (count.status) {
      case IntegerTextStatus::kNotANumber:
        settings.status = CombSettings::kCountNotANumber;
        return settings;
      case IntegerTextStatus::kAboveRange:
        settings.status = CombSettings::kCountTooLarge;
        return settings;
      case IntegerTextStatus::kBelowRange:
        break;  // below 1: the default stays
      case IntegerTextStatus::kNumber:
        if (count.value > kMaxCombCount) {
          settings.status = CombSettings::kCountTooLarge;
          return settings;
        }
        if (count.value >= 1) settings.count = count.value;
        break;
    }
  }
  if (argc >= 3) settings.separator = decodeSeparator(argv[2]);
  return settings;
}

// Quotes are dropped and "#" stands for a blank, so the argument "#;#" becomes a semicolon with a
// blank on either side.
std::string decodeSeparator(std::string_view argument) {
  std::string separator;
  for (const char c : argument) {
    if (c == '"') continue;
    separator += c == '#' ? ' ' : c;
  }
  return separator;
}

// The end of input is tested only between groups, so empty input writes nothing and a short last
// group is filled up with empty lines. With a count of 3 and the separator ";", a last group
// holding only "d" becomes "d;;;".
void combineLines(const CombSettings& settings, TextReader& input, TextWriter& output) {
  const std::string_view separator = settings.separator;
  const bool oneByte = separator.size() == 1;  // the usual case, written without a copy
  std::string_view line;
  while (!input.atEnd()) {
    for (int j = 0; j < settings.count; ++j) {
      // Past the end the view is emptied, so that the previous line's text is not written again.
      if (!input.nextLine(line)) line = {};
      output.write(line);
      if (oneByte) {
        output.put(separator[0]);
      } else {
        output.write(separator);
      }
    }
    output.endLine();
  }
}

int combMain(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Only --help, -h, --version and "--" with a letter are options: "-3" and "--2" stay counts.
  if (const auto exitCode = answerProgramOptions(toolPage(toolInfo(ToolId::combine)), arguments, true))
    return *exitCode;
  return runGuarded(toolInfo(ToolId::combine).program, [&] {
    const CombSettings settings = readCombArguments(argc, argv);
    // The failing statuses are set only when a count argument was given, so argv[1] exists for the
    // message.
    if (settings.status != CombSettings::kFine) {
      const bool tooLarge = settings.status == CombSettings::kCountTooLarge;
      explainFailure(toolInfo(ToolId::combine).program,
                     "the line count " + std::string(argv[1]) +
                         (tooLarge ? " is above " + std::to_string(kMaxCombCount) : " is not a number"));
      return 1;
    }
    TextReader input = openTextInput("");
    TextWriter output = createTextOutput("");
    return refusingLongLines(toolInfo(ToolId::combine).program, [&] {
      combineLines(settings, input, output);
      output.close();
      return 0;
    });
  });
}

}  // namespace ledgra
