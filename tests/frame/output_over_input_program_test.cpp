// Every directive tool refuses an output that is one of the files it reads,
// by whatever path the output reaches it, before it creates anything: the
// input stays byte for byte as it was. The sort reads all of its input
// before it writes, so it sorts a file in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/frame/tool_directives.h"
#include "tests/support/program_runner.h"

namespace ledgra {
namespace {

namespace fs = std::filesystem;
using testing::DirectiveFiles;
using testing::programPath;
using testing::runProgram;
using testing::RunResult;
using testing::TempDir;

const std::string kInput = "b 2\r\na 1\r\n";
const std::string kInputB = "a 9\r\n";

// An output name and the input file it reaches.
struct Alias {
  const char* how;
  std::string output;  // relative names are taken in the test's directory
  const char* target;  // "in.txt", "b.txt" or "tool.dir"
};

class OutputOverInput : public ::testing::TestWithParam<ToolId> {
 protected:
  void SetUp() override {
    dir_.write("in.txt", kInput);
    dir_.write("b.txt", kInputB);
    fs::create_symlink(dir_.file("in.txt"), dir_.file("symbolic.txt"));
    fs::create_hard_link(dir_.file("in.txt"), dir_.file("hard.txt"));
    fs::create_symlink("b.txt", dir_.file("b-link.txt"));
  }

  std::string program() const { return std::string(toolInfo(GetParam()).program); }

  // Runs the tool in the test's directory with input "in.txt" and B
  // "b.txt" by their relative names, and the output `output`.
  RunResult runWithOutput(const std::string& output) {
    dir_.write("tool.dir", testing::sampleDirective(GetParam(), DirectiveFiles{"in.txt", output, "b.txt"}));
    return runProgram(programPath(program()), {"tool.dir"}, {.workingDirectory = dir_.path().string()});
  }

  std::string roleOf(const std::string& target) const {
    if (target == "tool.dir") return "directive file";
    if (GetParam() != ToolId::join) return "input file";
    return target == "b.txt" ? "input file B" : "input file A";
  }

  TempDir dir_;
};

TEST_P(OutputOverInput, IsRefusedWithTheInputsUntouched) {
  std::vector<Alias> aliases = {
      {"the same name", "in.txt", "in.txt"},
      {"the full path", dir_.file("in.txt"), "in.txt"},
      {"a ./ prefix", "./in.txt", "in.txt"},
      {"a detour through a directory", "../" + dir_.path().filename().string() + "/in.txt", "in.txt"},
      {"a symbolic link", "symbolic.txt", "in.txt"},
      {"a hard link", "hard.txt", "in.txt"},
      {"the directive file", "tool.dir", "tool.dir"},
      {"the directive file by ./", "./tool.dir", "tool.dir"},
  };
  if (GetParam() == ToolId::join) {
    aliases.push_back({"input B", "b.txt", "b.txt"});
    aliases.push_back({"a symbolic link to input B", "b-link.txt", "b.txt"});
  }
  const bool sortsInPlace = GetParam() == ToolId::sort;
  for (const Alias& alias : aliases) {
    SCOPED_TRACE(alias.how);
    dir_.write("in.txt", kInput);
    const RunResult result = runWithOutput(alias.output);
    const RecordBytes directive = testing::sampleDirective(GetParam(), {"in.txt", alias.output, "b.txt"});
    EXPECT_EQ(dir_.read("tool.dir"), std::string(directive.begin(), directive.end()));
    EXPECT_EQ(dir_.read("b.txt"), kInputB);
    if (sortsInPlace && alias.target != std::string("tool.dir")) {
      // The sorted file replaces the name the output gives; another hard
      // link to the input keeps the input as it was.
      EXPECT_EQ(result.exitCode, 0) << result.err;
      EXPECT_EQ(testing::readFile((dir_.path() / alias.output).string()), "a 1\r\nb 2\r\n");
      if (alias.output == std::string("hard.txt")) {
        EXPECT_EQ(dir_.read("in.txt"), kInput);
      }
      continue;
    }
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, program() + ": the output file " + alias.output + " is also the " + roleOf(alias.target) +
                              "; nothing was written\n");
    EXPECT_EQ(dir_.read("in.txt"), kInput);
  }
}

// Another file, a device and standard output are never one of the inputs.
TEST_P(OutputOverInput, OtherOutputsRun) {
  for (const char* output : {"out.txt", "/dev/null"}) {
    const RunResult result = runWithOutput(output);
    EXPECT_EQ(result.exitCode, 0) << output << ": " << result.err;
    EXPECT_EQ(dir_.read("in.txt"), kInput) << output;
  }
  const RunResult toConsole = runWithOutput("");
  EXPECT_EQ(toConsole.exitCode, 0) << toConsole.err;
  EXPECT_NE(toConsole.out, "");
}

INSTANTIATE_TEST_SUITE_P(EveryDirectiveTool, OutputOverInput, ::testing::ValuesIn(testing::directiveTools()),
                         testing::programOfParam);

// Standard input redirected from the file that the output names is that
// file too.
TEST(OutputOverStandardInput, IsRefused) {
  TempDir dir;
  dir.write("in.txt", kInput);
  dir.write("tool.dir", testing::sampleDirective(ToolId::cut, {"", dir.file("in.txt"), ""}));
  const std::string command = "'" + programPath("ZvTU") + "' '" + dir.file("tool.dir") + "' < '" + dir.file("in.txt") + "'";
  const RunResult result = runProgram("/bin/sh", {"-c", command});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "ZvTU: the output file " + dir.file("in.txt") + " is also the input file; nothing was written\n");
  EXPECT_EQ(dir.read("in.txt"), kInput);
}

// A sort in place through the work file: the input is read whole before the
// output replaces the name; the input's other name keeps it unchanged.
TEST(OutputOverInput, SortInPlaceThroughTheWorkFile) {
  TempDir dir;
  std::vector<std::string> lines;
  for (int k = 0; k < 30'000; ++k) {
    std::string line = std::to_string(k * 7919 % 30'011) + "-" + std::to_string(k);
    line.resize(60, 'x');
    lines.push_back(line);
  }
  std::string input;
  for (const std::string& line : lines) input += line + "\r\n";
  dir.write("in.txt", input);
  fs::create_hard_link(dir.file("in.txt"), dir.file("hard.txt"));
  dir.write("tool.dir", testing::sampleDirective(ToolId::sort, {dir.file("in.txt"), dir.file("hard.txt"), ""}));
  const RunResult result =
      runProgram(programPath("ZvSort"), {dir.file("tool.dir")}, {.workingDirectory = dir.path().string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  std::sort(lines.begin(), lines.end());
  std::string sorted;
  for (const std::string& line : lines) sorted += line + "\r\n";
  EXPECT_EQ(dir.read("hard.txt"), sorted);
  EXPECT_EQ(dir.read("in.txt"), input);
}

}  // namespace
}  // namespace ledgra
