// Runs the built sort tool with the devices as output: the printer through a
// stand-in print command, the serial port, and the console on a terminal
// with keys typed while the lines go out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/child_process.h"
#include "tests/sort/sort_test_files.h"

namespace ledgra {
namespace {

using testing::joinLines;
using testing::kAscending;
using testing::programPath;
using testing::runSort;
using testing::sortRecord;
using testing::TempDir;

TEST(SortDevices, PrinterGetsTheLines) {
  TempDir dir;
  dir.write("in.txt", "b\r\na\r\n");
  // The script calls cat by its full path because PATH will hold only the temporary folder when it
  // runs. It copies its standard input to "printed", so that file shows just what the printer was
  // sent.
  dir.write("lp", "#!/bin/sh\nexec /bin/cat > '" + dir.file("printed") + "'\n");
  std::filesystem::permissions(dir.file("lp"), std::filesystem::perms::owner_all);
  SortRecord record = sortRecord(dir, {kAscending});
  record.outputFile = "LST";
  const auto result = runSort(dir, record, {.environment = {"PATH=" + dir.path().string()}});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "reading, sorting, writing LST... \n");
  EXPECT_EQ(dir.read("printed"), "a\r\nb\r\n");
}

TEST(SortDevices, MissingPrinterCommandIsTheErrorReport) {
  TempDir dir;
  dir.write("in.txt", "b\r\na\r\n");
  SortRecord record = sortRecord(dir, {kAscending});
  record.outputFile = "LST";
  // PATH again names only the temporary folder, but no lp was written there, so the lookup fails
  // even on a machine that has a printer command.
  const auto printer = runSort(dir, record, {.environment = {"PATH=" + dir.path().string()}});
  EXPECT_EQ(printer.exitCode, 2);
  EXPECT_NE(printer.err.find("Runtime error 2: file not found: LST"), std::string::npos) << printer.err;
  EXPECT_FALSE(dir.exists("out.txt"));
}

TEST(SortDevices, MissingSerialPortIsTheErrorReport) {
  // Writing to a real serial port is no test's business; where there is
  // none, opening it is the report.
  if (std::filesystem::exists("/dev/ttyS0")) GTEST_SKIP() << "this machine has a serial port";
  TempDir dir;
  dir.write("in.txt", "b\r\na\r\n");
  SortRecord record = sortRecord(dir, {kAscending});
  record.outputFile = "AUX";
  const auto port = runSort(dir, record);
  EXPECT_EQ(port.exitCode, 2);
  // The report must give both the device name from the record and the path it stands for.
  EXPECT_NE(port.err.find("AUX (/dev/ttyS0)"), std::string::npos) << port.err;
}

// The terminal sequences for cursor to the top left, then erase the whole screen.
constexpr const char* kClearScreen = "\x1b[H\x1b[2J";

TEST(SortDevices, KeysWhileTheConsoleShowsTheLines) {
  std::vector<std::string> lines;
  // Every number from 100000 to 104999 has six digits, so text order equals number order and the
  // input is already sorted.
  for (int k = 0; k < 5'000; ++k) lines.push_back("line " + std::to_string(100'000 + k));
  const std::string lastLine = lines.back() + "\n";
  const struct {
    const char* name;
    std::string firstKey;  // typed once the first lines are on the screen
    std::string whenIdle;  // typed when the screen stands still
    bool stopped;
  } cases[] = {
      {"ctrl-c stops", "\x03", "", true},
      {"ctrl-a stops", "\x01", "", true},
      {"ctrl-s pauses until a key", "\x13", "x", false},
      {"other keys are dropped", "xyz", "", false},
  };
  for (const auto& c : cases) {
    TempDir dir;
    dir.write("in.txt", joinLines(lines));
    SortRecord record = sortRecord(dir, {kAscending});
    record.outputFile = "CON";
    dir.write("sort.srt", record.encode());
    bool typed = false;
    bool resumed = false;
    const auto run = testing::runOnTerminal(programPath("ZvSort"), {dir.file("sort.srt")},
                                            [&](const std::string& screen, bool idle) -> std::string {
                                              // The eleventh line on the screen shows that output
                                              // is under way, with thousands of lines still to
                                              // come, so the key arrives in the middle of it.
                                              if (!typed && screen.find("line 100010") != std::string::npos) {
                                                typed = true;
                                                return c.firstKey;
                                              }
                                              // Only a standstill after the first key counts, and
                                              // the reply goes out once. In the ctrl-s case this
                                              // is the key that ends the pause.
                                              if (typed && idle && !resumed) {
                                                resumed = true;
                                                return c.whenIdle;
                                              }
                                              return "";
                                            });
    // Stopping the display from the keyboard still counts as a successful run.
    EXPECT_EQ(run.exitCode, 0) << c.name;
    // Searching backwards from position 0 can match only at the start, so this checks what the
    // screen begins with.
    EXPECT_EQ(run.screen.rfind(std::string("reading, sorting, ") + kClearScreen + "line 100000\n", 0), 0u) << c.name;
    const bool stopMessage = run.screen.find("\n\aReturning output ... please hold on\n") != std::string::npos;
    EXPECT_EQ(stopMessage, c.stopped) << c.name;
    // The last line, 104999, appears exactly when the output was not stopped; after ctrl-s it also
    // proves that the output resumed.
    EXPECT_EQ(run.screen.find(lastLine) != std::string::npos, !c.stopped) << c.name;
    // A terminal that echoes control keys shows ctrl-c as ^C, and the sorted lines hold no caret
    // of their own.
    EXPECT_EQ(run.screen.find("^"), std::string::npos) << c.name << ": keys are not echoed";
  }
}

}  // namespace
}  // namespace ledgra
