// --help, --version and a wrong option on every program of the suite, the
// full-screen ones included: answered before any file or terminal is used.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/program_runner.h"
#include "tools/frame/tool_catalogue.h"

namespace ledgra {
namespace {

using testing::programPath;
using testing::runProgram;
using testing::RunResult;
using testing::TempDir;

// Starts each program of the suite as a child process and checks how it answers its command line:
// exit code, standard output and standard error. everyProgram joins three fixed names to the tools
// of the catalogue, so a tool added there is tested with no change here. runIn starts a program
// inside a temporary directory; the tests that use it reuse one directory for many runs, and three
// of them end by checking that it is still empty. The line combiner's test calls runProgram itself
// because it needs input text.
std::vector<std::string> everyProgram() {
  std::vector<std::string> programs = {"Ledgra", "ZvView", "ZvSetup"};
  for (const ToolInfo& tool : toolCatalogue()) programs.emplace_back(tool.program);
  return programs;
}

RunResult runIn(const TempDir& dir, const std::string& program, const std::vector<std::string>& arguments) {
  // No terminal: a full-screen program that tried to take one would fail.
  return runProgram(programPath(program), arguments,
                    {.workingDirectory = dir.path().string(), .environment = {"TERM="}});
}

TEST(ProgramOptions, HelpShowsUsageOptionsAndAnExampleOnStandardOutput) {
  TempDir dir;
  for (const std::string& program : everyProgram()) {
    for (const char* help : {"--help", "-h"}) {
      const RunResult run = runIn(dir, program, {help});
      EXPECT_EQ(run.exitCode, 0) << program;
      EXPECT_EQ(run.err, "") << program;
      EXPECT_TRUE(run.out.starts_with("Usage: " + program)) << run.out;
      EXPECT_NE(run.out.find("\nOptions:\n"), std::string::npos) << program;
      EXPECT_NE(run.out.find("--version"), std::string::npos) << program;
      EXPECT_NE(run.out.find("\nExample:\n  " + program), std::string::npos) << run.out;
    }
  }
  // The directory served every run above, so a file left by any one of them shows here.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(ProgramOptions, VersionNamesTheProgram) {
  TempDir dir;
  for (const std::string& program : everyProgram()) {
    const RunResult run = runIn(dir, program, {"--version"});
    EXPECT_EQ(run.exitCode, 0) << program;
    EXPECT_TRUE(run.out.starts_with(program + " ")) << run.out;
    // The first line feed must be the last character, so the answer is exactly one line. Empty
    // output would pass this check, as both sides wrap to npos, but it fails the one before.
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
  }
  EXPECT_EQ(runIn(dir, "ZvTU", {"--version"}).out, "ZvTU version 2.0a\n");
}

TEST(ProgramOptions, AWrongOptionIsOneLineOnStandardErrorAndExitTwoWithNothingTouched) {
  TempDir dir;
  for (const std::string& program : everyProgram()) {
    const RunResult run = runIn(dir, program, {"--bogus"});
    EXPECT_EQ(run.exitCode, 2) << program;
    EXPECT_EQ(run.out, "") << program;
    EXPECT_EQ(run.err, program + ": unknown option --bogus\n");
  }
  // A wrong value after a good output name: the output is never created.
  for (const ToolInfo& tool : toolCatalogue()) {
    if (!tool.takesDirective()) continue;
    // in.txt does not exist either, so a complaint about --nonsense shows that the options are
    // judged before the input is opened.
    const RunResult run = runIn(dir, std::string(tool.program), {"-o", "made.txt", "-i", "in.txt", "--nonsense", "1"});
    EXPECT_EQ(run.exitCode, 2) << tool.program;
    EXPECT_EQ(run.err, std::string(tool.program) + ": unknown option --nonsense\n");
  }
  // The message is held without its line feed, which the comparison adds.
  struct Case {
    std::string program;
    std::vector<std::string> arguments;
    std::string message;
  };
  // Each row breaks one rule: a range that ends before it starts, too few values after an option,
  // a word for a number, an option given twice, or an option file that does not exist.
  const std::vector<Case> values = {
      {"ZvTU",
       {"-o", "made.txt", "--columns", "9-1"},
       "ZvTU: --columns: bad column range '9-1' (write START-END or START+LENGTH)"},
      {"ZvFind", {"-o", "made.txt", "--where", "1-2", "EQ"}, "ZvFind: --where needs RANGE OP TEXT"},
      {"ZvSort", {"-o", "made.txt", "--record-size", "big"}, "ZvSort: --record-size: 'big' is not a whole number"},
      {"ZvRW", {"-o", "made.txt", "--save"}, "ZvRW: --save needs FILE"},
      {"ZvJoin", {"--print"}, "ZvJoin: --print needs FILE"},
      {"ZvJoin", {"--print", "a.jn", "-o", "made.txt"}, "ZvJoin: --print takes one directive file and nothing else"},
      {"ZvSum", {"--save", "a.sum", "--save", "b.sum"}, "ZvSum: --save may be given once"},
      {"ZvCalc", {"@missing.txt"}, "ZvCalc: cannot read the option file missing.txt"},
  };
  for (const Case& c : values) {
    const RunResult run = runIn(dir, c.program, c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.program;
    EXPECT_EQ(run.err, c.message + "\n");
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(ProgramOptions, TheLineCombinerKeepsANegativeCountAsItsArgument) {
  // The count starts with a dash as an option does, so exit code 0 shows that it was not refused
  // as an unknown one.
  const RunResult run = runProgram(programPath("ZvComb"), {"-3", "#"}, {.input = "a\r\nb\r\nc\r\n"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "a b \r\nc  \r\n");
}

}  // namespace
}  // namespace ledgra
