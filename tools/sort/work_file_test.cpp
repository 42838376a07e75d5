/*
 * Checks work files against a real directory, with each test run once for unnamed files and once
 * for files that are named and then unlinked. A scratch directory made for each test that needs
 * one lets it list the names left behind, which is how it sees that a work file leaves no trace
 * and spares a file already there.
 */
#include "tools/sort/work_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace ledgra {
namespace {

namespace fs = std::filesystem;

struct ScratchDir {
  ScratchDir() {
    // mkdtemp replaces the X's in place, so the string itself must be writable and holds the real
    // path afterwards.
    std::string pattern = (fs::temp_directory_path() / "ledgra-work-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    path = pattern;
  }
  ~ScratchDir() { fs::remove_all(path); }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(path)) found.push_back(entry.path().filename().string());
    return found;
  }
  fs::path path;
};

std::vector<uint8_t> page(uint8_t fill) { return std::vector<uint8_t>(1024, fill); }

// Both ways of making a work file: unnamed, and named then unlinked.
class WorkFileTest : public ::testing::TestWithParam<bool> {};

TEST_P(WorkFileTest, PagesComeBackAndNoNameIsLeft) {
  ScratchDir dir;
  DirectoryWorkFiles files(dir.path.string(), GetParam());
  auto first = files.create();
  auto second = files.create();  // a second sort in the same directory
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(dir.names().empty());
  // Writing the fourth page before the first shows that offsets are honoured in any order;
  // different fills in the two files would expose shared storage.
  ASSERT_TRUE(first->write(3 * 1024, page(3)));
  ASSERT_TRUE(first->write(0, page(1)));
  ASSERT_TRUE(second->write(0, page(9)));
  std::vector<uint8_t> back(1024);
  ASSERT_TRUE(first->read(3 * 1024, back));
  EXPECT_EQ(back, page(3));
  ASSERT_TRUE(first->read(0, back));
  EXPECT_EQ(back, page(1));
  ASSERT_TRUE(second->read(0, back));
  EXPECT_EQ(back, page(9));
  EXPECT_FALSE(second->read(1024, back));  // past the end: no whole page
  first.reset();
  second.reset();
  EXPECT_TRUE(dir.names().empty());
}

TEST_P(WorkFileTest, AFileOfTheNameIsLeftAlone) {
  ScratchDir dir;
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // work file is created.
  std::ofstream(dir.path / kWorkFileName) << "the user's own file";
  // In the named mode the taken name makes the first attempt fail, so this also covers the
  // fallback to a longer name.
  DirectoryWorkFiles files(dir.path.string(), GetParam());
  auto work = files.create();
  ASSERT_NE(work, nullptr);
  ASSERT_TRUE(work->write(0, page(5)));
  work.reset();
  EXPECT_EQ(dir.names(), std::vector<std::string>{kWorkFileName});
  std::ifstream in(dir.path / kWorkFileName);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "the user's own file");
}

TEST_P(WorkFileTest, NoWorkFileWhereNothingCanBeCreated) {
  // /proc takes no new files, whoever asks.
  for (const char* place : {"/proc", "/nonexistent-directory"}) {
    DirectoryWorkFiles files(place, GetParam());
    EXPECT_EQ(files.create(), nullptr) << place;
  }
}

INSTANTIATE_TEST_SUITE_P(Unnamed, WorkFileTest, ::testing::Values(true));
INSTANTIATE_TEST_SUITE_P(NamedThenUnlinked, WorkFileTest, ::testing::Values(false));

}  // namespace
}  // namespace ledgra
