#include "tools/calc/calc.h"

#include <charconv>
#include <optional>
#include <string>

#include "tools/calc/compiled_equation.h"
#include "tools/calc/expression.h"
#include "tools/calc/field_substitution.h"
#include "tools/calc/two_decimals.h"

namespace ledgra {
namespace {

void writeResult(TextWriter& output, const EquationValue& value, bool realOutput) {
  char text[kTwoDecimalsRoom];
  const char* end = realOutput ? writeTwoDecimals(text, value.real)
                               : std::to_chars(text, text + sizeof text, value.integer).ptr;
  output.write(std::string_view(text, static_cast<size_t>(end - text)));
  output.endLine();
}

}  // namespace

int calculateLines(const CalcRecord& record, TextReader& input, TextWriter& output) {
  const ResultType type = record.realOutput ? ResultType::real : ResultType::integer;
  std::string line;
  std::string equation;
  std::optional<CompiledEquation> compiled = CompiledEquation::compile(record);
  // The end is tested after each line, so an empty input gives one result.
  do {
    input.readLine(line);
    if (compiled) {
      if (const auto value = compiled->evaluate(line, output, type)) {
        writeResult(output, *value, record.realOutput);
        continue;
      }
    }
    substituteFields(record, line, equation);
    try {
      writeResult(output, evaluateEquation(equation, output, type), record.realOutput);
    } catch (const UnreadableNumber&) {
      return 1;
    }
  } while (!input.atEnd());
  return 0;
}

int calcMain(int argc, char** argv) {
  return runTool(argc, argv, toolInfo(ToolId::calc), [](const RecordBytes& bytes, const std::string& directiveName) {
    const CalcRecord record = decodeDirective<CalcRecord>(bytes, directiveName);
    TextReader input = openTextInput(record.inputFile);
    TextWriter output = createTextOutput(record.outputFile);
    const int exitCode = calculateLines(record, input, output);
    output.close();
    return exitCode;
  });
}

}  // namespace ledgra
