/*
 * Computes an equation for successive input lines, trying two routes. The equation is compiled
 * once, and a line whose fields are plain numbers is evaluated from the compiled steps. Otherwise
 * the fields are substituted into the equation's text, which is then parsed for that line. Both
 * routes send messages and results to the same writer, so a line's messages come before its
 * result.
 */
#include "tools/calc/calc.h"

#include <charconv>
#include <optional>
#include <string>

#include "tools/calc/compiled_equation.h"
#include "tools/calc/expression.h"
#include "tools/calc/field_substitution.h"
#include "tools/calc/two_decimals.h"
#include "tools/frame/fixed_text.h"

namespace ledgra {
namespace {

// Two decimals, the default, go through the exact two-decimal writer.
void writeResult(TextWriter& output, const EquationValue& value, bool realOutput, int decimals) {
  char text[kTwoDecimalsRoom];
  if (realOutput && decimals != 2) {
    std::string result;
    appendFixed(result, value.real, decimals);
    output.write(result);
  } else {
    const char* end = realOutput ? writeTwoDecimals(text, value.real)
                                 : std::to_chars(text, text + sizeof text, value.integer).ptr;
    output.write(std::string_view(text, static_cast<size_t>(end - text)));
  }
  output.endLine();
}

}  // namespace

int calculateLines(const CalcRecord& record, const CalcSettings& settings, TextReader& input, TextWriter& output) {
  const ResultType type = record.realOutput ? ResultType::real : ResultType::integer;
  std::string_view line;  // in the reader's buffer until the next line is read
  std::string equation;
  std::optional<CompiledEquation> compiled = CompiledEquation::compile(record);
  int lineNumber = 0;
  // The end is tested after each line, so an empty input gives one result.
  do {
    // A failed read counts as an empty line; an empty field has the value 0 on the compiled route.
    if (!input.nextLine(line)) line = {};
    ++lineNumber;
    if (compiled) {
      // No value means that a field is not a plain number, such as "1+2", and the line falls
      // through to the text route.
      if (const auto value = compiled->evaluate(line, output, type)) {
        writeResult(output, *value, record.realOutput, settings.decimals);
        // In a do-while loop this goes to the atEnd test, so the last line still ends the loop.
        continue;
      }
    }
    substituteFields(record, line, equation);
    try {
      writeResult(output, evaluateEquation(equation, output, type), record.realOutput, settings.decimals);
    } catch (const UnreadableNumber&) {
      explainFailure(toolInfo(ToolId::calc).program,
                     "line " + std::to_string(lineNumber) + " of " + inputDisplayName(record.inputFile) +
                         " gives a number that cannot be read; the results end there");
      return 1;
    }
  } while (!input.atEnd());
  return 0;
}

int calcMain(int argc, char** argv) {
  return runTool(
      argc, argv, toolInfo(ToolId::calc),
      SettingsToolBody([](const RecordBytes& bytes, const ToolSettings& settings, const std::string& directiveName) {
        const CalcRecord record = decodeDirective<CalcRecord>(bytes, directiveName);
        TextReader input = openTextInput(record.inputFile);
        TextWriter output = createToolOutput(record.outputFile, directiveName, {{"input file", record.inputFile}});
        // The exit code is held until the output is closed, so a run that stops early with 1 also
        // closes the results it wrote.
        const int exitCode = calculateLines(record, settings.calc, input, output);
        output.close();
        return exitCode;
      }));
}

}  // namespace ledgra
