// The tool catalogue against the build: every program and command word it
// names is there beside the shell, and the command word starts that program.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/support/program_runner.h"
#include "tools/frame/tool_catalogue.h"

namespace ledgra {
namespace {

namespace fs = std::filesystem;
using testing::programPath;

TEST(ToolCatalogue, EveryProgramAndCommandWordIsBesideTheShell) {
  const fs::path shellDir = fs::path(programPath("Ledgra")).parent_path();
  ASSERT_TRUE(fs::exists(programPath("Ledgra")));
  for (const ToolInfo& tool : toolCatalogue()) {
    SCOPED_TRACE(std::string(tool.program));
    const fs::path program = shellDir / tool.program;
    const fs::path word = shellDir / tool.commandWord;
    ASSERT_TRUE(fs::is_regular_file(program));
    ASSERT_TRUE(fs::exists(word));
    EXPECT_TRUE(fs::equivalent(program, word));
  }
}

TEST(ToolCatalogue, RowsAreInIdOrderWithDistinctNames) {
  std::set<std::string_view> programs, words, extensions;
  int index = 0;
  for (const ToolInfo& tool : toolCatalogue()) {
    EXPECT_EQ(static_cast<int>(tool.id), index++);
    EXPECT_EQ(&toolInfo(tool.id), &tool);
    EXPECT_TRUE(programs.insert(tool.program).second) << tool.program;
    EXPECT_TRUE(words.insert(tool.commandWord).second) << tool.commandWord;
    if (tool.takesDirective()) EXPECT_TRUE(extensions.insert(tool.directiveExtension).second) << tool.program;
  }
}

}  // namespace
}  // namespace ledgra
