// A tool's output that replaces an existing file is written over in place:
// it ends with exactly the new text and stays the same file, so that a hard
// link to it sees the new text; nothing of the old file is left, even when
// a signal ends the tool before it wrote anything.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/frame/tool_directives.h"
#include "tests/support/child_process.h"
#include "tests/support/program_runner.h"

namespace ledgra {
namespace {

namespace fs = std::filesystem;
using testing::programPath;
using testing::runProgram;
using testing::RunResult;
using testing::TempDir;

class OutputWrittenOver : public ::testing::TestWithParam<ToolId> {};

TEST_P(OutputWrittenOver, EndsWithExactlyTheNewText) {
  TempDir dir;
  dir.write("in.txt", "b 2\r\na 1\r\n");
  dir.write("b.txt", "a 9\r\n");
  dir.write("tool.dir", testing::sampleDirective(GetParam(), {dir.file("in.txt"), dir.file("out.txt"), dir.file("b.txt")}));
  const std::string program = programPath(std::string(toolInfo(GetParam()).program));
  const RunResult fresh = runProgram(program, {dir.file("tool.dir")});
  ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
  const std::string expected = dir.read("out.txt");
  std::string old;
  for (int i = 0; i < 5'000; ++i) old += "an older and much longer output line\r\n";
  dir.write("out.txt", old);
  fs::create_hard_link(dir.file("out.txt"), dir.file("link.txt"));
  const RunResult again = runProgram(program, {dir.file("tool.dir")});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(dir.read("out.txt"), expected);
  // The sort writes its output whole beside the name and then renames it
  // into place, so the other name keeps the old file.
  EXPECT_EQ(dir.read("link.txt"), GetParam() == ToolId::sort ? old : expected);
}

INSTANTIATE_TEST_SUITE_P(EveryDirectiveTool, OutputWrittenOver, ::testing::ValuesIn(testing::directiveTools()),
                         testing::programOfParam);

off_t sizeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

// The cut waits for more of its input, from a pipe, before it has written:
// the output holds the old first byte until a signal ends the program.
TEST(OutputWrittenOverProgram, ASignalBeforeTheFirstWriteLeavesItEmpty) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("in.txt").c_str(), 0600), 0);
    dir.write("out.txt", "the old output\r\n");
    dir.write("cut.tu", testing::sampleDirective(ToolId::cut, {dir.file("in.txt"), dir.file("out.txt"), ""}));
    testing::ChildProcess cut(programPath("ZvTU"), {dir.file("cut.tu")}, dir.path().string());
    const int fifo = ::open(dir.file("in.txt").c_str(), O_WRONLY);
    ASSERT_GE(fifo, 0);
    const std::string lines = "a line\r\nanother\r\n";
    ASSERT_EQ(::write(fifo, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (sizeOf(dir.file("out.txt")) != 1 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(dir.read("out.txt"), "t");
    ::kill(cut.pid(), signal);
    EXPECT_EQ(cut.wait(), 128 + signal);
    ::close(fifo);
    EXPECT_EQ(dir.read("out.txt"), "");
  }
}

}  // namespace
}  // namespace ledgra
