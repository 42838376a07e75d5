// `make install PREFIX=...` puts the programs, their command-word links and
// the manual pages under the prefix, and the installed programs run there.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/program_runner.h"
#include "tools/frame/tool_catalogue.h"

namespace ledgra {
namespace {

namespace fs = std::filesystem;
using testing::runProgram;
using testing::RunResult;
using testing::TempDir;

// One installation into a fresh temporary prefix serves every check here: first that the files are
// present, then that two programs run, and last that the manual pages can be formatted.
TEST(Install, MakeInstallGivesWorkingProgramsLinksAndManualPages) {
  TempDir prefix;
  const RunResult install =
      runProgram("/usr/bin/env", {"make", "-s", "-C", LEDGRA_SOURCE_DIR, "install", "PREFIX=" + prefix.path().string(),
                                  "BUILD=" + std::string(LEDGRA_BUILD_DIR), "JOBS=2"});
  // A failed installation ends the test here, as the checks below would only report missing files
  // one by one.
  ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
  const fs::path bin = prefix.path() / "bin";
  for (const ToolInfo& tool : toolCatalogue()) {
    EXPECT_TRUE(fs::is_regular_file(bin / tool.program)) << tool.program;
    // exists() follows a symbolic link, so a command-word link whose target is missing fails too.
    EXPECT_TRUE(fs::exists(bin / tool.commandWord)) << tool.commandWord;
  }
  for (const char* program : {"Ledgra", "ZvView", "ZvSetup"}) EXPECT_TRUE(fs::is_regular_file(bin / program));

  // The programs run from a second directory outside the prefix, so "in.txt" below is found
  // through the working directory.
  TempDir elsewhere;
  const RunResult version =
      runProgram((bin / "Ledgra").string(), {"--version"}, {.workingDirectory = elsewhere.path().string()});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "Ledgra version 2.0a\n");
  elsewhere.write("in.txt", "abcdef\r\nghijkl\r\n");
  // Columns 2-3 of "abcdef" are "bc" and the text adds "|", which gives "bc|" with the CR LF of
  // the line kept.
  const RunResult cut = runProgram((bin / "ZvTU2").string(), {"-i", "in.txt", "-o", "-", "-c", "2-3", "-t", "|"},
                                   {.workingDirectory = elsewhere.path().string()});
  EXPECT_EQ(cut.exitCode, 0) << cut.err;
  EXPECT_EQ(cut.out, "bc|\r\nhi|\r\n");

  std::vector<fs::path> pages = {prefix.path() / "share/man/man7/ledgra.7"};
  for (const char* program : {"Ledgra", "ZvView", "ZvSetup"})
    pages.push_back(prefix.path() / "share/man/man1" / (std::string(program) + ".1"));
  for (const ToolInfo& tool : toolCatalogue())
    pages.push_back(prefix.path() / "share/man/man1" / (std::string(tool.program) + ".1"));
  for (const fs::path& page : pages) EXPECT_TRUE(fs::is_regular_file(page)) << page;

  // The skip returns from the test, so it comes after the checks that need no man program.
  if (!fs::exists("/usr/bin/man")) GTEST_SKIP() << "man is not installed";
  for (const fs::path& page : pages) {
    // With cat as the pager, man writes the whole page to the captured output and waits for no
    // key.
    const RunResult shown = runProgram("/usr/bin/man", {"-l", page.string()},
                                       {.environment = {"MANPAGER=cat", "PAGER=cat", "MANWIDTH=80"}});
    EXPECT_EQ(shown.exitCode, 0) << page << shown.err;
    EXPECT_NE(shown.out.find("NAME"), std::string::npos) << page;
    EXPECT_NE(shown.out.find("EXAMPLES"), std::string::npos) << page;
    // A formatter warning fails the page even when the exit code is 0.
    EXPECT_EQ(shown.err, "") << page;
  }
}

}  // namespace
}  // namespace ledgra
