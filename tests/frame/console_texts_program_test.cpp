// What the tools write on the console besides their data: status texts kept
// off standard output when the data goes there, and file names whose
// control bytes are written visibly in every message.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/frame/tool_directives.h"
#include "tests/support/program_runner.h"
#include "tools/frame/records/sort_record.h"

namespace ledgra {
namespace {

using testing::DirectiveFiles;
using testing::programPath;
using testing::runProgram;
using testing::RunResult;
using testing::TempDir;

// Writes the directive and starts the program that the catalogue names for the id. The files named
// in the directive have to be in place before the call.
RunResult runTool(const TempDir& dir, ToolId id, const RecordBytes& directive) {
  dir.write("tool.dir", directive);
  return runProgram(programPath(std::string(toolInfo(id).program)), {dir.file("tool.dir")});
}

// Both an empty output name and CON send the data to standard output, and the progress texts then
// move to standard error. Only the empty name is announced as "standard output"; for CON the sort
// leaves that part out and the join says nothing.
TEST(ConsoleTexts, StandardOutputHoldsOnlyDataWhenTheDataGoesThere) {
  const struct {
    const char* name;
    ToolId id;
    const char* output;
    std::string out;
    std::string err;
  } cases[] = {
      {"sort to CON", ToolId::sort, "CON", "a 1\r\nb 2\r\n", "reading, sorting, \n"},
      {"sort to an empty name", ToolId::sort, "", "a 1\r\nb 2\r\n", "reading, sorting, writing standard output... \n"},
      {"join to an empty name", ToolId::join, "", "b 2\r\na 1\r\n", "Writing standard output...\n"},
      {"join to CON", ToolId::join, "CON", "b 2\r\na 1\r\n", ""},
  };
  for (const auto& c : cases) {
    TempDir dir;
    // The lines are out of order on purpose: the sort has to swap them, while the join keeps them
    // as they stand.
    dir.write("in.txt", "b 2\r\na 1\r\n");
    dir.write("b.txt", "1\r\n2\r\n");  // paired by position with the lines of in.txt
    const RunResult result =
        runTool(dir, c.id, testing::sampleDirective(c.id, {dir.file("in.txt"), c.output, dir.file("b.txt")}));
    EXPECT_EQ(result.exitCode, 0) << c.name;
    EXPECT_EQ(result.out, c.out) << c.name;
    EXPECT_EQ(result.err, c.err) << c.name;
  }
}

TEST(ConsoleTexts, AFailedSortToTheConsoleSaysSoOnStandardError) {
  TempDir dir;
  dir.write("in.txt", "a\r\n");
  // The 1 is below the smallest item length of 2, so the sort is refused before any progress text.
  // The reason appears twice, after the bell and in the line that names the program, and the exit
  // code is the sort's result number.
  const RunResult result = runTool(dir, ToolId::sort, SortRecord{dir.file("in.txt"), "CON", 1, {}}.encode());
  EXPECT_EQ(result.exitCode, 8);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "\aSort failed.\nIllegal item length. item length must be >= 2.\n"
                        "ZvSort: the sort of " + dir.file("in.txt") +
                            " failed (result 8): Illegal item length. item length must be >= 2.\n");
}

TEST(ConsoleTexts, ControlBytesOfNamesAreWrittenVisibly) {
  TempDir dir;
  dir.write("in.txt", "b 2\r\na 1\r\n");
  // A terminal that received these bytes raw would take them as a command to set its window title,
  // from the escape byte to the closing bell.
  const std::string title = "\x1b]0;owned\a";
  // Only the two control bytes become visible text, a backslash, an x and two hex digits. The
  // printable characters between them stay as they are.
  const std::string shown = "\\x1b]0;owned\\x07";
  const std::string missing = dir.file("in" + title + ".txt");
  const std::string output = dir.file("out" + title + ".txt");
  const std::string link = dir.file("link" + title + ".txt");
  // The link lets an output with a different name be the input file itself. The message must show
  // the link's name as given in the directive, not the name of its target.
  std::filesystem::create_symlink(dir.file("in.txt"), link);
  const struct {
    const char* name;
    ToolId id;
    DirectiveFiles files;
    // With the data going to a file, the progress of the sort and the join belongs on standard
    // output, the reverse of the first test. The three failures leave it empty and report on
    // standard error.
    std::string out;
    std::string err;
  } cases[] = {
      {"a filter's missing input", ToolId::cut, {missing, dir.file("out.txt"), ""}, "",
       "ZvTU: the input file " + dir.file("in" + shown + ".txt") + " cannot be opened (file not found); nothing was written\n"},
      {"the run-time error report", ToolId::calc, {missing, dir.file("out.txt"), ""}, "",
       "ZvCalc: Runtime error 2: file not found: " + dir.file("in" + shown + ".txt") + "\n"},
      {"the sort's progress", ToolId::sort, {dir.file("in.txt"), output, ""},
       "reading, sorting, writing " + dir.file("out" + shown + ".txt") + "... \n", ""},
      {"the join's progress", ToolId::join, {dir.file("in.txt"), output, dir.file("in.txt")},
       "Writing " + dir.file("out" + shown + ".txt") + "...\n", ""},
      {"an output that is the input", ToolId::find, {dir.file("in.txt"), link, ""}, "",
       "ZvFind: the output file " + dir.file("link" + shown + ".txt") + " is also the input file; nothing was written\n"},
  };
  // The cases share one directory and in.txt, so the refused run through the link must leave that
  // file unchanged.
  for (const auto& c : cases) {
    const RunResult result = runTool(dir, c.id, testing::sampleDirective(c.id, c.files));
    EXPECT_EQ(result.out, c.out) << c.name;
    EXPECT_EQ(result.err, c.err) << c.name;
  }
}

}  // namespace
}  // namespace ledgra
