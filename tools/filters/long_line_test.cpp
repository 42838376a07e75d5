// A line above the reader's limit ends a tool with exit code 1 and one line
// on standard error; what came before it is written, the line is not cut.
#include <gtest/gtest.h>

#include <functional>

#include "tools/filters/comb.h"
#include "tools/filters/csv.h"
#include "tools/filters/cut.h"
#include "tools/filters/delete_multiples.h"
#include "tools/filters/find.h"

namespace ledgra {
namespace {

// Pairs a tool's identity with a direct call of its line processing, so that the test needs
// neither files nor a command line.
struct RefusalCase {
  ToolId tool;
  std::function<void(TextReader&, TextWriter&)> process;
};

TEST(LongLines, LineAboveTheLimitEndsTheToolWithItsNumber) {
  FindRecord find;
  find.conditions.push_back(FindCondition{});  // which lines match does not matter here
  find.conditions[0].start = 1;
  find.conditions[0].length = 1;
  const RefusalCase cases[] = {
      {ToolId::find, [&](TextReader& in, TextWriter& out) { findLines(find, in, out); }},
      {ToolId::deleteMultiples,
       [](TextReader& in, TextWriter& out) { deleteMultiples(DeleteMultiplesRecord{"", "", {}}, in, out); }},
      {ToolId::cut, [](TextReader& in, TextWriter& out) { cutLines(CutRecord{"", "", {FieldSpec::columns(1, 9)}}, in, out); }},
      {ToolId::csv, [](TextReader& in, TextWriter& out) { convertToCsv(CsvRecord{"", "", {{1, 5, kCsvAlpha}}}, in, out); }},
      {ToolId::combine, [](TextReader& in, TextWriter& out) { combineLines(CombSettings{}, in, out); }},
  };
  for (const auto& c : cases) {
    const std::string program(toolInfo(c.tool).program);
    // With 4 even the permitted first line is larger than the buffer size; with 64 the whole input
    // of 37 bytes fits. The limit must act the same in both.
    for (size_t bufferSize : {4, 64}) {
      TextReader input(memorySource("0123456789\r\n" + std::string(11, 'x') + "\r\nnever read\r\n"), bufferSize);
      // The first line has exactly 10 characters and must pass, the second has 11 and must not;
      // the line ends do not count.
      input.setLineLimit(10);
      std::string written;
      ::testing::internal::CaptureStderr();
      // Both this start value and the callable's result are 0, so the 1 expected below can only
      // come from the refusal.
      int exitCode = 0;
      {
        // The inner block ends the writer's life before `written` is examined, so nothing it still
        // does on destruction is missed.
        TextWriter output(stringSink(written));
        exitCode = refusingLongLines(toolInfo(c.tool).program, [&] {
          c.process(input, output);
          return 0;
        });
      }
      EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                program + ": line 2 of the input is longer than 10 characters\n")
          << program;
      EXPECT_EQ(exitCode, 1) << program;
      // Each tool turns the first line into different text, so the common check is only that no
      // part of the refused line got out.
      EXPECT_EQ(written.find('x'), std::string::npos) << program << ": " << written;
    }
  }
}

}  // namespace
}  // namespace ledgra
