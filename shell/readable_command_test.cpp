/*
 * Checks the readable comment against directive files in a temporary folder, first for an encoded
 * find record, then for command lines that must give no comment.
 */
#include "shell/readable_command.h"

#include <gtest/gtest.h>

#include "tests/support/program_runner.h"
#include "tools/frame/records/find_record.h"

namespace ledgra {
namespace {

TEST(ReadableCommandComment, ShowsAToolRunAsItsOptionsOnOneLine) {
  testing::TempDir dir;
  FindRecord find;
  find.inputFile = "in put.txt";
  find.outputFile = "out.txt";
  FindCondition condition;
  // Start 5 and length 3 come out as the inclusive range 5-7.
  condition.start = 5;
  condition.length = 3;
  condition.value = "it's";
  find.conditions = {condition};
  dir.write("daily.F1", find.encode());
  EXPECT_EQ(readableCommandComment("/opt/ledgra/bin/ZvFind2 " + dir.file("daily.F1")),
            "# ZvFind --input 'in put.txt' --output out.txt --where 5-7 EQ 'it'\\''s'");
  // The quotes must be removed before the program's folder is cut off, as the path holds a space.
  EXPECT_EQ(readableCommandComment("'/my dir/ZvFind2' '" + dir.file("daily.F1") + "'"),
            "# ZvFind --input 'in put.txt' --output out.txt --where 5-7 EQ 'it'\\''s'");
}

TEST(ReadableCommandComment, IsEmptyForWhatIsNoToolRunOnAReadableDirective) {
  testing::TempDir dir;
  dir.write("short.F1", std::string(10, '\0'));
  // In order: an unknown word, a command that takes no directive file, too many words, a missing
  // file, a file of the wrong size and an unclosed quote.
  for (const std::string& line : std::vector<std::string>{"COMMAND", "ZvView a.txt", "ZvComb 2 \"#\" < a.txt",
                                                          "ZvFind2 " + dir.file("missing.F1"),
                                                          "ZvFind2 " + dir.file("short.F1"), "ZvFind2 'open"})
    EXPECT_EQ(readableCommandComment(line), "") << line;
}

}  // namespace
}  // namespace ledgra
