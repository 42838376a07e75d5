#include "tools/calc/calc.h"

#include <charconv>
#include <string>

#include "tools/calc/expression.h"
#include "tools/calc/field_substitution.h"
#include "tools/frame/fixed_text.h"

namespace ledgra {
namespace {

void writeResult(TextWriter& output, const EquationValue& value, bool realOutput, int decimals) {
  std::string result;
  if (realOutput) {
    appendFixed(result, value.real, decimals);
  } else {
    char text[24];
    result.assign(text, std::to_chars(text, text + sizeof text, value.integer).ptr);
  }
  output.write(result);
  output.endLine();
}

}  // namespace

int calculateLines(const CalcRecord& record, const CalcSettings& settings, TextReader& input, TextWriter& output) {
  const ResultType type = record.realOutput ? ResultType::real : ResultType::integer;
  std::string line;
  std::string equation;
  EquationEvaluator evaluator;
  int lineNumber = 0;
  // The end is tested after each line, so an empty input gives one result.
  do {
    input.readLine(line);
    ++lineNumber;
    substituteFields(record, line, equation);
    try {
      writeResult(output, evaluator.evaluate(equation, output, type), record.realOutput, settings.decimals);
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
        const int exitCode = calculateLines(record, settings.calc, input, output);
        output.close();
        return exitCode;
      }));
}

}  // namespace ledgra
