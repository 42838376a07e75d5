// The batch file: its name, appending to what is there, and the numbered
// directive names beside it.
#include "shell/batch_file.h"

#include <gtest/gtest.h>

#include "platform/runtime_error.h"
#include "tests/support/program_runner.h"

namespace ledgra {
namespace {

using testing::TempDir;

TEST(BatchFile, NameKeepsDirectoryAndBaseAndEndsInBat) {
  const std::pair<std::string, std::string> cases[] = {
      {"/jobs/DAILY.TXT", "/jobs/DAILY.BAT"},
      {"/jobs/daily", "/jobs/daily.BAT"},
      {"DAILY.BAT", "DAILY.BAT"},
      {"/my.dir/daily", "/my.dir/daily.BAT"},
      {"/jobs/archive.tar.gz", "/jobs/archive.tar.BAT"},
      {"/jobs/.hidden", "/jobs/.hidden.BAT"},
  };
  for (const auto& [picked, expected] : cases) EXPECT_EQ(batchNameFor(picked), expected) << picked;
}

struct AppendCase {
  const char* name;
  std::string before;
  std::string after;
};

TEST(BatchFile, AnExistingFileIsExtendedAfterItsEndOfFileMark) {
  const std::string tail(140, 'x');
  const AppendCase cases[] = {
      {"new file", "", "one\ntwo\n"},
      {"plain text", "echo old\r\n", "echo old\r\none\ntwo\n"},
      {"end mark", "echo old\r\n\x1A", "echo old\r\none\ntwo\n"},
      {"end mark and rubbish", "echo old\r\n\x1A junk", "echo old\r\none\ntwo\n"},
      {"mark beyond the last 128 bytes stays", "a\x1A" + tail, "a\x1A" + tail + "one\ntwo\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    if (!c.before.empty()) dir.write("DAILY.BAT", c.before);
    BatchFile batch;
    batch.open(dir.file("DAILY.BAT"));
    batch.writeLine("one");
    // Each line is on disk at once.
    EXPECT_TRUE(dir.read("DAILY.BAT").ends_with("one\n")) << c.name;
    batch.writeLine("two");
    batch.close();
    EXPECT_EQ(dir.read("DAILY.BAT"), c.after) << c.name;
    EXPECT_EQ(batch.created(), c.before.empty()) << c.name;
  }
}

TEST(BatchFile, TheHeaderOfANewFileChangesToItsFolderAndStopsAtAFailure) {
  EXPECT_EQ(batchScriptHeader("/home/ann/jobs"), (std::vector<std::string>{"#!/bin/sh", "set -e", "cd /home/ann/jobs"}));
  EXPECT_EQ(batchScriptHeader("/home/ann/it's $HOME").back(), "cd '/home/ann/it'\\''s $HOME'");
  // Run for real: the folder reached whatever its name, and the first
  // failing line ends the script with its exit code.
  TempDir dir;
  const std::string folder = dir.file("it's $HOME; x");
  std::filesystem::create_directory(folder);
  std::string script;
  for (const auto& line : batchScriptHeader(folder)) script += line + "\n";
  script += "pwd > where.txt\n(exit 3)\ntouch after.txt\n";
  dir.write("DAILY.BAT", script);
  const auto run = testing::runProgram("/bin/sh", {dir.file("DAILY.BAT")});
  EXPECT_EQ(run.exitCode, 3) << run.err;
  EXPECT_EQ(dir.read("it's $HOME; x/where.txt"), folder + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder + "/after.txt"));
}

TEST(BatchFile, AFileThatCannotBeCreatedIsARuntimeError) {
  TempDir dir;
  BatchFile batch;
  try {
    batch.open(dir.file("missing/DAILY.BAT"));
    FAIL() << "opened";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), kPathNotFound);  // its directory is missing
  }
  EXPECT_FALSE(batch.isOpen());
}

TEST(BatchFile, DirectiveNamesCountUpPastWhatExists) {
  TempDir dir;
  const std::string batch = dir.file("DAILY.BAT");
  EXPECT_EQ(makeBatchDirectiveName(batch, ".SU"), dir.file("DAILY.SU1"));
  dir.write("DAILY.SU1", "");
  EXPECT_EQ(makeBatchDirectiveName(batch, ".SU"), dir.file("DAILY.SU2"));
  // Past the three characters of a DOS extension the numbers simply go on.
  for (int n = 2; n <= 9; ++n) dir.write("DAILY.SU" + std::to_string(n), "");
  EXPECT_EQ(makeBatchDirectiveName(batch, ".SU"), dir.file("DAILY.SU10"));
  // A directory of the name takes it too.
  std::filesystem::create_directory(dir.file("DAILY.T1"));
  EXPECT_EQ(makeBatchDirectiveName(batch, ".T"), dir.file("DAILY.T2"));
}

}  // namespace
}  // namespace ledgra
