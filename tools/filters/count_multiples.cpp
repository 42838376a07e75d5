/*
 * Turns each run of neighbouring lines with equal keys into one output line that ends in the run's
 * length. forEachRun finds the runs and calls back once for each; the callback writes the text,
 * then the number, then the line end, so a line goes out in pieces and their order matters. An
 * input without lines gives no output.
 */
#include "tools/filters/count_multiples.h"

#include <charconv>

#include "tools/filters/key_runs.h"
#include "tools/frame/column_text.h"

namespace ledgra {
namespace {

constexpr size_t kCountColumns = 5;

// The count right-aligned in five columns, or in as many as its digits need.
void writeCount(TextWriter& output, uint64_t count) {
  // A 64-bit count has at most 20 digits, so to_chars cannot run out of room and its error code
  // need not be looked at.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
  const auto width = static_cast<size_t>(end - digits);
  // The test keeps the unsigned subtraction from wrapping: 42 gets three blanks, 123456 none.
  if (width < kCountColumns) output.write(std::string_view("     ", kCountColumns - width));
  output.write(std::string_view(digits, width));
}

}  // namespace

void countMultiples(const CountMultiplesRecord& record, TextReader& input, TextWriter& output) {
  forEachRun(input, record.fields, [&](std::string_view firstLine, uint64_t count) {
    if (record.wholeLine) {
      output.write(firstLine);
    } else {
      for (const ColumnRange& field : record.fields) {
        output.write(columnText(firstLine, field.start, field.length));
        output.write(" ");
      }
    }
    writeCount(output, count);
    output.endLine();
  });
}

int countMultiplesMain(int argc, char** argv) {
  return runFilterTool<CountMultiplesRecord>(
      argc, argv, toolInfo(ToolId::countMultiples),
      [](CountMultiplesRecord& record, TextReader& input, TextWriter& output) {
        countMultiples(record, input, output);
      });
}

}  // namespace ledgra
