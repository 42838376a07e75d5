// The frame every directive tool shares, run through each built program of
// the catalogue: the banner, the directive file's problems and a missing
// input, with the exact texts on standard output and standard error and the
// exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/frame/tool_directives.h"
#include "tests/support/program_runner.h"

namespace ledgra {
namespace {

using testing::DirectiveFiles;
using testing::programPath;
using testing::runProgram;
using testing::RunResult;
using testing::TempDir;

constexpr std::string_view kBannerTail = "\nLedgra data tools for fixed-column text files\nCommand file required";

// What each tool's frame does, written out rather than read from the
// catalogue: the banner, and whether a directive file or an input that
// cannot be opened ends it with exit code 1 (else the run-time error report).
struct FrameRow {
  ToolId id;
  std::string banner;
  bool directiveFailureExits1;
  bool inputFailureExits1;
};

std::string bannerOf(std::string_view firstLine, std::string_view lastLineEnd = ".\n") {
  return std::string(firstLine) + std::string(kBannerTail) + std::string(lastLineEnd);
}

const FrameRow kRows[] = {
    {ToolId::cut, bannerOf("ZvTU version 2.0a"), false, true},
    {ToolId::find, bannerOf("ZvFind version 2.0a"), false, true},
    {ToolId::sum, bannerOf("ZvSum version 2.0a"), false, true},
    {ToolId::countMultiples, bannerOf("ZvCntM version 2.0a"), false, true},
    {ToolId::deleteMultiples, bannerOf("ZvDelM version 2.0a"), false, true},
    {ToolId::csv, bannerOf("ZvCSV version 2.0a"), false, true},
    {ToolId::fix, bannerOf("ZvFix version 2.0a"), false, true},
    {ToolId::sort, bannerOf("ZVSORT Version 2.0a", "\n"), true, false},  // no full stop
    {ToolId::join, bannerOf("ZVJoin version 2.0a"), false, false},
    {ToolId::calc, bannerOf("ZVCalc Version 2.0a"), false, false},
    {ToolId::report, bannerOf("ZVRW 2.0a"), false, false},
};

TEST(ToolFrameTable, EveryDirectiveToolOfTheCatalogueHasARow) {
  std::set<ToolId> rows;
  for (const FrameRow& row : kRows) rows.insert(row.id);
  for (const ToolInfo& tool : toolCatalogue())
    EXPECT_EQ(rows.count(tool.id), tool.takesDirective() ? 1u : 0u) << tool.program;
}

class ToolFrame : public ::testing::TestWithParam<FrameRow> {
 protected:
  const ToolInfo& tool() const { return toolInfo(GetParam().id); }
  std::string program() const { return std::string(tool().program); }
  // The line on standard error that names the program.
  std::string said(const std::string& text) const { return program() + ": " + text + "\n"; }

  DirectiveFiles files() const { return {dir_.file("in.txt"), dir_.file("out.txt"), dir_.file("b.txt")}; }
  RecordBytes goodRecord() const { return testing::sampleDirective(GetParam().id, files()); }

  // Runs the tool on the directive file `path` twice, once with no output
  // file and once with one there: a failure neither creates nor touches it.
  RunResult runWithoutOutput(const std::string& path) {
    std::filesystem::remove(dir_.file("out.txt"));
    const RunResult first = runProgram(programPath(program()), {path});
    EXPECT_FALSE(dir_.exists("out.txt")) << "created by a failed run";
    dir_.write("out.txt", "keep me");
    const RunResult second = runProgram(programPath(program()), {path});
    EXPECT_EQ(dir_.read("out.txt"), "keep me") << "changed by a failed run";
    EXPECT_EQ(second.exitCode, first.exitCode);
    EXPECT_EQ(second.err, first.err);
    return first;
  }

  void SetUp() override {
    dir_.write("in.txt", "a 1\r\nb 2\r\n");
    dir_.write("b.txt", "a 1\r\n");
  }

  TempDir dir_;
};

TEST_P(ToolFrame, BannerWithoutArgumentUnderBothNames) {
  for (const std::string_view name : {tool().program, tool().commandWord}) {
    const RunResult result = runProgram(programPath(std::string(name)), {});
    EXPECT_EQ(result.exitCode, 0) << name;
    EXPECT_EQ(result.out, GetParam().banner) << name;
    EXPECT_EQ(result.err, "") << name;
  }
}

TEST_P(ToolFrame, DirectiveFileProblems) {
  const RecordBytes good = goodRecord();
  const std::string size = std::to_string(tool().recordSize);
  const std::string path = dir_.file("tool.dir");
  const auto cannotOpen = [&](int number, const std::string& cause) {
    return GetParam().directiveFailureExits1
               ? std::pair{1, said("the directive file " + path + " cannot be opened (" + cause + ")")}
               : std::pair{number, said("Runtime error " + std::to_string(number) + ": " + cause + ": " + path)};
  };
  const std::pair shortRecord{100, said("Runtime error 100: directive file shorter than " + size + " bytes: " + path)};
  struct DirectiveCase {
    const char* name;
    std::optional<RecordBytes> bytes;  // none: the name is missing, or a directory
    bool directory;
    std::pair<int, std::string> expected;  // exit code, standard error
  };
  std::vector<DirectiveCase> cases = {
      {"missing", std::nullopt, false, cannotOpen(2, "file not found")},
      {"a directory", std::nullopt, true, cannotOpen(5, "file access denied")},
      {"empty", RecordBytes{}, false, shortRecord},
      {"one byte short", RecordBytes(good.begin(), good.end() - 1), false, shortRecord},
  };
  if (const auto count = testing::countField(GetParam().id)) {
    RecordBytes tooMany = good;
    tooMany[count->offset] = 51;
    cases.push_back({"count above 50", tooMany, false,
                     {100, said("Runtime error 100: directive file " + path + " has a " + count->name + " above 50")}});
  }
  for (const DirectiveCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(path);
    if (c.directory) std::filesystem::create_directory(path);
    if (c.bytes) dir_.write("tool.dir", *c.bytes);
    const RunResult result = runWithoutOutput(path);
    EXPECT_EQ(result.exitCode, c.expected.first);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.expected.second);
  }
}

TEST_P(ToolFrame, MissingInput) {
  DirectiveFiles named = files();
  named.input = dir_.file("missing.txt");
  dir_.write("tool.dir", testing::sampleDirective(GetParam().id, named));
  const RunResult result = runWithoutOutput(dir_.file("tool.dir"));
  if (GetParam().inputFailureExits1) {
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, said("the input file " + named.input + " cannot be opened (file not found); nothing was written"));
  } else {
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, said("Runtime error 2: file not found: " + named.input));
  }
  EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(EveryDirectiveTool, ToolFrame, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<FrameRow>& info) {
                           return std::string(toolInfo(info.param.id).program);
                         });

}  // namespace
}  // namespace ledgra
