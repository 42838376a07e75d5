/*
 * Checks the device sinks without a printer or a serial port. Small shell scripts named lp and lpr
 * in a scratch directory take the printer's place and an ordinary file takes the port's, so that
 * the bytes that arrive can be read back and compared. The order matters: a sink must be closed
 * before its output is read, because closing a printer sink waits for the script to finish.
 */
#include "platform/device_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/runtime_error.h"

namespace ledgra {
namespace {

namespace fs = std::filesystem;

struct ScratchDir {
  ScratchDir() {
    // mkdtemp overwrites the six X characters in place, so it needs a string it can change; the
    // result is copied to `path`.
    std::string pattern = (fs::temp_directory_path() / "ledgra-device-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    path = pattern;
  }
  ~ScratchDir() { fs::remove_all(path); }
  std::string file(const std::string& name) const { return (path / name).string(); }
  std::string read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // A stand-in printer command: a shell script with the given body.
  void command(const std::string& name, const std::string& body) const {
    // The temporary stream is closed at the end of this statement; a script still open for writing
    // could not be started on Linux.
    std::ofstream(file(name)) << "#!/bin/sh\n" << body << "\n";
    // The search accepts only files with execute permission, which a newly written file lacks.
    fs::permissions(file(name), fs::perms::owner_all);
  }
  fs::path path;
};

void writeAll(ByteSink& sink, const std::string& text) {
  sink.write(text.data(), text.size());
  sink.close();
}

// Gives 0 when the action throws nothing; an exception other than RuntimeError passes through and
// fails the test.
int errorNumber(const std::function<void()>& action, std::string* text = nullptr) {
  try {
    action();
  } catch (const RuntimeError& error) {
    if (text) *text = error.what();
    return error.number();
  }
  return 0;
}

TEST(DeviceOutput, OnlyTheExactUpperCaseNamesAreDevices) {
  for (const char* name : {"CON", "LST", "AUX"}) EXPECT_TRUE(isDeviceName(name)) << name;
  for (const char* name : {"con", "Lst", "aux", "AUX ", "CON:", "", "LPT1", "./CON"})
    EXPECT_FALSE(isDeviceName(name)) << name;
  EXPECT_EQ(openDeviceSink("CON"), nullptr);  // standard output, opened by the writer
  EXPECT_EQ(openDeviceSink("lst"), nullptr);
}

TEST(DeviceOutput, PrinterLinesGoToLpElseLpr) {
  const struct {
    const char* name;
    bool hasLp, hasLpr;
    const char* expectedFile;
  } cases[] = {
      {"both: lp wins", true, true, "lp.out"},
      {"lpr alone", false, true, "lpr.out"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    if (c.hasLp) dir.command("lp", "exec /bin/cat > '" + dir.file("lp.out") + "'");
    if (c.hasLpr) dir.command("lpr", "exec /bin/cat > '" + dir.file("lpr.out") + "'");
    // The directory that does not exist comes first, so the search has to go on past a failed
    // entry.
    auto sink = openDeviceSink("LST", {.printerSearchPath = "/nonexistent:" + dir.path.string()});
    ASSERT_NE(sink, nullptr) << c.name;
    writeAll(*sink, "line 1\r\nline 2\r\n");
    EXPECT_EQ(dir.read(c.expectedFile), "line 1\r\nline 2\r\n") << c.name;
  }
}

TEST(DeviceOutput, PrinterThatCannotBeUsedIsReported) {
  ScratchDir dir;
  std::string text;
  // The directory is still empty, so the search fails before a pipe or a process is made.
  EXPECT_EQ(errorNumber([&] { openDeviceSink("LST", {.printerSearchPath = dir.path.string()}); }, &text),
            kFileNotFound);
  EXPECT_NE(text.find("LST"), std::string::npos) << text;

  // A command that fails, and one that ends without reading what it is
  // given: a broken pipe is the error report, not a program killed by it.
  const struct {
    const char* body;
    size_t payload;
  } failing[] = {{"/bin/cat > /dev/null; exit 3", 10}, {"exit 0", 1 << 20}};
  // The first script reads everything and then fails, so its error comes from close(). The second
  // exits with 0, so only the write can report it: 1 << 20 is 1048576 bytes, more than a Linux
  // pipe holds by default.
  for (const auto& c : failing) {
    dir.command("lp", c.body);
    const int number = errorNumber(
        [&] {
          auto sink = openDeviceSink("LST", {.printerSearchPath = dir.path.string()});
          writeAll(*sink, std::string(c.payload, 'x'));
        },
        &text);
    EXPECT_EQ(number, kWriteError) << c.body;
    EXPECT_NE(text.find("LST"), std::string::npos) << text;
  }
}

TEST(DeviceOutput, SerialPortIsWrittenOrReported) {
  ScratchDir dir;
  // The file must exist beforehand, as the port is opened without being created; "missing" below
  // relies on the same rule.
  std::ofstream(dir.file("port"));
  auto sink = openDeviceSink("AUX", {.serialPort = dir.file("port")});
  ASSERT_NE(sink, nullptr);
  writeAll(*sink, "to the port\r\n");
  EXPECT_EQ(dir.read("port"), "to the port\r\n");

  std::string text;
  EXPECT_EQ(errorNumber([&] { openDeviceSink("AUX", {.serialPort = dir.file("missing")}); }, &text),
            kFileNotFound);
  EXPECT_NE(text.find("AUX"), std::string::npos) << text;
}

TEST(DeviceOutput, TextOutputOpensThePrinterByName) {
  ScratchDir dir;
  // The script names /bin/cat in full because PATH will hold nothing but the scratch directory
  // when it runs.
  dir.command("lp", "exec /bin/cat > '" + dir.file("printed") + "'");
  // Copied into a string, since setenv may invalidate the pointer that getenv gave.
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", dir.path.c_str(), 1);
  {
    TextWriter printer = createTextOutput("LST");
    printer.writeLine("printed line");
    printer.close();
  }
  ::setenv("PATH", savedPath.c_str(), 1);
  EXPECT_EQ(dir.read("printed"), "printed line\r\n");
}

}  // namespace
}  // namespace ledgra
