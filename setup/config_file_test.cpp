/*
 * Checks reading and writing of the colour file on real files, in a directory made and removed for
 * each test. The fixture's write() and read() use binary streams instead of the program's own
 * reader and writer, so line ends are set and compared byte for byte.
 */
#include "setup/config_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/runtime_error.h"

namespace ledgra {
namespace {

class ConfigFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test runs going on at the same time out of each
    // other's directory.
    dir_ = std::filesystem::temp_directory_path() /
           ("ledgra-config-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string path() const { return (dir_ / "zelvor.cfg").string(); }
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the next call reads it.
  void write(const std::string& bytes) const { std::ofstream(path(), std::ios::binary) << bytes; }
  std::string read() const {
    std::ifstream in(path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::filesystem::path dir_;
};

TEST_F(ConfigFileTest, MissingOrEmptyFileKeepsBuiltInColours) {
  EXPECT_FALSE(readConfigFile(path()));
  write("");
  EXPECT_FALSE(readConfigFile(path()));
  EXPECT_FALSE(readConfigFile(dir_.string()));  // a directory is not the file
}

// A number ends at the first byte that is no digit, so " 12 blue" gives 12 and "0x" gives 0. The
// last case also cuts a reserved line of 18 characters to 10.
TEST_F(ConfigFileTest, ReadsFirstNumberOfEachLine) {
  const struct {
    const char* name;
    std::string bytes;
    ConfigColors expected;
  } cases[] = {
      {"plain", "11\r\n1\r\n1\r\n7\r\n14\r\n5\r\nabc\r\n", {{11, 1, 1, 7, 14, 5}, "abc"}},
      {"six lines only", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n", {{1, 2, 3, 4, 5, 6}, ""}},
      {"rest of line skipped", " 12 blue\r\n0x\r\n3\n4\n5\n6\nreserved-line-long\n",
       {{12, 0, 3, 4, 5, 6}, "reserved-l"}},
  };
  for (const auto& c : cases) {
    write(c.bytes);
    EXPECT_EQ(readConfigFile(path()), c.expected) << c.name;
  }
}

TEST_F(ConfigFileTest, LineWithoutANumberIsError106) {
  // The three files fail in different ways: a word in place of a number, an end after three lines,
  // and an empty first line.
  for (const std::string bytes : {"1\r\nblue\r\n3\r\n4\r\n5\r\n6\r\n", "1\r\n2\r\n3\r\n", "\r\n1\r\n"}) {
    write(bytes);
    try {
      readConfigFile(path());
      // Unlike FAIL(), this does not return, so the remaining files are still tried.
      ADD_FAILURE() << bytes;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), kInvalidNumericFormat);
    }
  }
}

TEST_F(ConfigFileTest, WritesCrLfLinesWithReservedCut) {
  writeConfigFile(path(), {{11, 1, 1, 7, 14, 5}, "0123456789abc"});
  EXPECT_EQ(read(), "11\r\n1\r\n1\r\n7\r\n14\r\n5\r\n0123456789\r\n");
  // An empty reserved text still writes its line end, so the file keeps seven lines.
  writeConfigFile(path(), {{0, 0, 15, 0, 0, 7}, ""});
  EXPECT_EQ(read(), "0\r\n0\r\n15\r\n0\r\n0\r\n7\r\n\r\n");
}

}  // namespace
}  // namespace ledgra
