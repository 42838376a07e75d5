// Marking a column range on the sample, with next-line requests, and the
// "Enter text :" dialog.
#include "shell/marking.h"

#include "shell/messages.h"
#include "shell/samples.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

using MarkingTest = ShellTest;

// Opening the file puts its first line into the sample, so the first request for a further line
// reads "ijklmnop".
class MarkingWithInput : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    dir().write("a.txt", "abcdefgh\r\nijklmnop\r\nlast\r\n");
    state().inputAOpen =
        openInput(state(), false, state().inputA, state().fileNameA, here("a.txt"), state().sampleA);
  }
  // Returns only when the queued keys end the marker, so they must be pushed before this is
  // called.
  bool mark() { return markColumns(state(), state().sampleA, state().inputA); }
  void rights(int n) {
    for (int i = 0; i < n; ++i) screen().pushKey(kbRight);
  }
};

TEST_F(MarkingTest, WithoutInputAItIsMessageOneAndTheMarksStay) {
  // Values other than zero, so that a reset would be noticed as well as a new mark.
  state().markFirst = 3;
  state().markLast = 4;
  std::string message;
  // The message is exactly 48 characters long.
  then([&] { message = screen().utf8Text(10, 11, 48); });
  screen().pushKey(kbPgDn);
  EXPECT_FALSE(markColumns(state(), state().sampleA, state().inputA));
  EXPECT_EQ(message, "Must specify INPUT A file name before doing MARK");
  EXPECT_EQ(state().markFirst, 3);
  EXPECT_EQ(state().markLast, 4);
}

TEST_F(MarkingWithInput, TheMarkerShowsTheSampleAndTakesTwoMarks) {
  std::vector<std::string> box;
  then([&] { box = screen().utf8Region(3, 10, 79, 12); });
  // The cursor starts in column 1, so four steps reach column 5 and two more reach column 7.
  rights(4);
  screen().pushKey(kbEnter);
  rights(2);
  screen().pushKey(kbEnter);
  EXPECT_TRUE(mark());
  // Taken before any key was handled: both marks are still 0 and the cursor is in column 1.
  EXPECT_EQ(firstCells(box[0], 22), "╓S   0 E   0 Col   1 ─");
  EXPECT_EQ(box[0].substr(box[0].find(" input A ")), " input A " + repeated("─", 33) + "╖");
  EXPECT_EQ(firstCells(box[1], 12), "║ abcdefgh  ");
  EXPECT_EQ(state().markFirst, 5);
  EXPECT_EQ(state().markLast, 7);
  EXPECT_EQ(screen().utf8Row(11), std::string(80, '.'));  // the box is gone
}

TEST_F(MarkingWithInput, NextLinesUpToTheEndOfTheFileKeepTheLastLine) {
  std::vector<std::string> shown;
  // Reads the first eight sample columns inside the marker's box.
  auto noteSample = [&] { then([&] { shown.push_back(screen().utf8Text(5, 11, 8)); }); };
  noteSample();
  screen().pushKey(kbDown);
  noteSample();
  screen().pushKey(kbPgDn);
  noteSample();
  screen().pushKey(kbDown);  // at the end: the last line again
  noteSample();
  screen().pushKeys({kbEnter, kbRight, kbEnter});
  EXPECT_TRUE(mark());
  EXPECT_EQ(shown, (std::vector<std::string>{"abcdefgh", "ijklmnop", "last    ", "last    "}));
  // The lines read on replace the sample itself, so the caller keeps the last one after the marker
  // has closed.
  EXPECT_EQ(state().sampleA, "last");
  EXPECT_EQ(state().markFirst, 1);
  EXPECT_EQ(state().markLast, 2);
}

// The start is set in column 3 of the first line. The next line puts the cursor back in column 1,
// so five steps reach column 6. markColumns begins each turn with fresh zeros, so it is the marker
// that remembers the start.
TEST_F(MarkingWithInput, AStartSetOnOneLineIsFinishedOnTheNext) {
  rights(2);
  screen().pushKeys({kbEnter, kbDown});
  rights(5);
  screen().pushKey(kbEnter);
  EXPECT_TRUE(mark());
  EXPECT_EQ(state().sampleA, "ijklmnop");
  EXPECT_EQ(state().markFirst, 3);
  EXPECT_EQ(state().markLast, 6);
}

TEST_F(MarkingWithInput, InputBsSampleIsMarkedInABoxNamedForIt) {
  dir().write("b.txt", "0123456789\r\n");
  state().inputBOpen = openInput(state(), false, state().inputB, state().fileNameB, here("b.txt"), state().sampleB);
  std::string top;
  std::string shown;
  then([&] {
    top = screen().utf8Text(3, 10, 77);
    shown = screen().utf8Text(5, 11, 10);
  });
  screen().pushKey(kbEsc);
  EXPECT_FALSE(markColumns(state(), state().sampleB, state().inputB));
  // The title depends on which file is passed, not on which inputs are open: both are open here.
  EXPECT_NE(top.find(" input B "), std::string::npos) << top;
  EXPECT_EQ(shown, "0123456789");
}

TEST_F(MarkingWithInput, EscCancels) {
  // A start mark alone does not count; Esc still cancels, and so does the right click below.
  screen().pushKeys({kbEnter, kbEsc});
  EXPECT_FALSE(mark());
  screen().pushRightClick(40, 11);
  EXPECT_FALSE(mark());
}

// The sample is the whole first line; its marks stop at column 255, the
// last a record can name, and the next line follows the long one.
TEST_F(MarkingTest, ALongSampleIsReadWholeAndMarkedUpToColumn255) {
  // The line has 5000 characters, far more than a record's one-byte columns can name.
  const std::string longLine = std::string(254, 'v') + std::string(4746, 'w');
  dir().write("long.txt", longLine + "\r\nnext\r\n");
  state().inputAOpen = openInput(state(), false, state().inputA, state().fileNameA, here("long.txt"), state().sampleA);
  ASSERT_TRUE(state().inputAOpen);
  EXPECT_EQ(state().sampleA, longLine);
  std::string shownAtEnd;
  // Sets the start in column 1, then jumps to the last column that can be marked.
  screen().pushKeys({kbEnter, kbEnd});
  then([&] { shownAtEnd = screen().text(5, 11, 73); });
  screen().pushKey(kbEnter);
  ColumnRange range;
  EXPECT_TRUE(markColumnsInto(range, state(), state().sampleA, state().inputA));
  // The box shows 73 columns, so with column 255 at its right edge it begins at column 183, offset
  // 182.
  EXPECT_EQ(shownAtEnd, longLine.substr(182, 73));
  EXPECT_EQ(state().markFirst, 1);
  EXPECT_EQ(state().markLast, 255);
  EXPECT_EQ(range.start, 1);
  EXPECT_EQ(range.length, 255);
  // After moving to the next line, two marks in the same column make a valid range of one column.
  screen().pushKeys({kbDown, kbEnter, kbEnter});
  EXPECT_TRUE(markColumns(state(), state().sampleA, state().inputA));
  EXPECT_EQ(state().sampleA, "next");
}

TEST_F(MarkingTest, EnterTextKeepsWhatWasTypedWhicheverKeyEndsIt) {
  struct Case {
    std::string typed;
    uint16_t end;
    std::string expected;
  };
  // Esc on an empty field gives "" and not the earlier "old", and 45 typed characters are cut to
  // the field's 40.
  const Case cases[] = {
      {"abc", kbEnter, "abc"},
      {"abc", kbEsc, "abc"},
      {"", kbEsc, ""},
      {std::string(45, 'x'), kbEnter, std::string(40, 'x')},
  };
  for (const auto& c : cases) {
    std::string prompt;
    state().enteredText = "old";
    // Taken before typing starts: the field shows only filler, so the earlier text is not offered
    // for editing.
    then([&] { prompt = screen().utf8Text(3, 10, 20) + "|" + screen().utf8Text(3, 11, 20); });
    screen().pushText(c.typed);
    screen().pushKey(c.end);
    enterText(state());
    EXPECT_EQ(state().enteredText, c.expected) << c.typed;
    EXPECT_EQ(prompt, "╓───────────────────|║ Enter text : _____");
  }
}

}  // namespace
}  // namespace ledgra
