/*
 * Checks file identity on real files in a scratch directory that is made anew for each test and
 * removed after it. The tests reach one file by several paths, compare things that must not count
 * as the same, and match an open descriptor with its name.
 */
#include "platform/file_identity.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace ledgra {
namespace {

namespace fs = std::filesystem;

class FileIdentityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "identity-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::ofstream(file("data.txt")) << "abc\n";
    // Same content as data.txt, so a comparison by content would wrongly call the two equal.
    std::ofstream(file("other.txt")) << "abc\n";
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string file(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

TEST_F(FileIdentityTest, EveryPathToOneFileIsTheSameFile) {
  fs::create_symlink(file("data.txt"), file("symbolic.txt"));
  fs::create_hard_link(file("data.txt"), file("hard.txt"));
  // The directory must exist for "sub/../data.txt" to resolve.
  fs::create_directory(file("sub"));
  for (const std::string& other : {file("data.txt"), dir_.string() + "/./data.txt", file("sub/../data.txt"),
                                   file("symbolic.txt"), file("hard.txt")})
    EXPECT_TRUE(sameRegularFile(file("data.txt"), other)) << other;
}

TEST_F(FileIdentityTest, OtherFilesMissingFilesAndDevicesAreNot) {
  EXPECT_FALSE(sameRegularFile(file("data.txt"), file("other.txt")));
  // Each pair from here on is one name given twice: equal names alone must not be enough without a
  // regular file behind them.
  EXPECT_FALSE(sameRegularFile(file("missing.txt"), file("missing.txt")));
  EXPECT_FALSE(sameRegularFile("/dev/null", "/dev/null"));
  EXPECT_FALSE(sameRegularFile(dir_.string(), dir_.string()));
  EXPECT_FALSE(sameRegularFile("", ""));
}

TEST_F(FileIdentityTest, AnOpenDescriptorHasTheIdentityOfItsFile) {
  const int fd = ::open(file("hard-to-name.txt").c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(regularFileIdentity(fd), regularFileIdentity(file("hard-to-name.txt")));
  ::close(fd);
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  // A pipe end is open and fstat succeeds on it, so the file type is what rules it out.
  EXPECT_EQ(regularFileIdentity(pipeEnds[0]), std::nullopt);
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
}

}  // namespace
}  // namespace ledgra
