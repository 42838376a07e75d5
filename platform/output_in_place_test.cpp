#include "platform/output_in_place.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/text_writer.h"

namespace ledgra {
namespace {

namespace fs = std::filesystem;

class OutputInPlace : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("ledgra-in-place-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path() const { return (dir_ / "out.txt").string(); }
  void put(const std::string& bytes) const { std::ofstream(path(), std::ios::binary) << bytes; }
  std::string bytes() const {
    std::ifstream in(path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  ino_t inode() const {
    struct stat info {};
    return ::stat(path().c_str(), &info) == 0 ? info.st_ino : 0;
  }

  fs::path dir_;
};

// Whatever the file held, it ends with exactly what was written, and it is
// the same file (a hard link to it sees the new text, as after a cut).
TEST_F(OutputInPlace, TheFileEndsWithExactlyWhatWasWritten) {
  const std::optional<std::string> before[] = {std::nullopt, "", "x", "old text much longer than the new\r\n"};
  const std::string writes[] = {"", "n", "new\r\n", std::string(200'000, 'z')};
  for (const auto& old : before) {
    for (const std::string& written : writes) {
      SCOPED_TRACE((old ? "old " + std::to_string(old->size()) : "no file") + ", wrote " +
                   std::to_string(written.size()));
      fs::remove(path());
      if (old) put(*old);
      const ino_t was = inode();
      TextWriter writer = createTextOutput(path(), ExistingFile::writtenOver);
      writer.write(written);
      writer.close();
      EXPECT_EQ(bytes(), written);
      if (old) {
        EXPECT_EQ(inode(), was);
      }
    }
  }
}

// Until the first write the file holds the old first byte; a writer
// dropped on an error before it wrote leaves the file empty.
TEST_F(OutputInPlace, AWriterDroppedBeforeWritingLeavesTheFileEmpty) {
  put("old text");
  {
    TextWriter writer = createTextOutput(path(), ExistingFile::writtenOver);
    EXPECT_EQ(bytes(), "o");
  }
  EXPECT_EQ(bytes(), "");
}

// Only a regular file with something in it keeps a byte; devices are
// opened as they are.
TEST_F(OutputInPlace, OnlyAFileWithTextKeepsAByte) {
  bool firstByteLeft = true;
  EXPECT_TRUE(openForWritingOver(path(), firstByteLeft).isOpen());
  EXPECT_FALSE(firstByteLeft);
  EXPECT_TRUE(openForWritingOver("/dev/null", firstByteLeft).isOpen());
  EXPECT_FALSE(firstByteLeft);
  put("ab");
  EXPECT_TRUE(openForWritingOver(path(), firstByteLeft).isOpen());
  EXPECT_TRUE(firstByteLeft);
  EXPECT_EQ(bytes(), "a");
}

}  // namespace
}  // namespace ledgra
