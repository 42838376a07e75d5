#include "tools/calc/calc.h"

#include <charconv>
#include <string>

#include "tools/calc/expression.h"
#include "tools/calc/field_substitution.h"

namespace ledgra {
namespace {

void writeResult(TextWriter& output, const EquationValue& value, bool realOutput) {
  // Room for the largest double written in full with two decimals.
  char text[400];
  const auto written = realOutput
                           ? std::to_chars(text, text + sizeof text, value.real, std::chars_format::fixed, 2)
                           : std::to_chars(text, text + sizeof text, value.integer);
  std::string_view result(text, static_cast<size_t>(written.ptr - text));
  // A real result that rounds to zero is written without a sign.
  if (realOutput && result == "-0.00") result.remove_prefix(1);
  output.write(result);
  output.endLine();
}

}  // namespace

int calculateLines(const CalcRecord& record, TextReader& input, TextWriter& output) {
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
      writeResult(output, evaluator.evaluate(equation, output, type), record.realOutput);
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
  return runTool(argc, argv, toolInfo(ToolId::calc), [](const RecordBytes& bytes, const std::string& directiveName) {
    const CalcRecord record = decodeDirective<CalcRecord>(bytes, directiveName);
    TextReader input = openTextInput(record.inputFile);
    TextWriter output = createToolOutput(record.outputFile, directiveName, {{"input file", record.inputFile}});
    const int exitCode = calculateLines(record, input, output);
    output.close();
    return exitCode;
  });
}

}  // namespace ledgra
