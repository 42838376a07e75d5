// The drawing primitives, read back cell by cell from the headless screen.
#include "wind/screen.h"

#include "wind/cursor.h"
#include "wind/number_text.h"
#include "wind/rect.h"
#include "wind/toolkit_fixture.h"

namespace ledgra {
namespace {

using ScreenTest = ToolkitTest;

// 80 is the longest count that still gives text; 81 and -1 lie just outside the two limits.
TEST(RepeatChar, CountsOutsideTheRowGiveNothing) {
  const std::pair<int, size_t> cases[] = {{0, 0}, {1, 1}, {80, 80}, {81, 0}, {-1, 0}, {255, 0}};
  for (const auto& [count, length] : cases) {
    EXPECT_EQ(repeatChar('x', count), std::string(length, 'x')) << count;
  }
}

TEST(MakeAttr, ForegroundPlusSixteenTimesBackground) {
  EXPECT_EQ(makeAttr(14, 1), 0x1E);
  EXPECT_EQ(makeAttr(15, 7), 0x7F);
  EXPECT_EQ(makeAttr(0, 16), 0x00);  // only the low 8 bits
}

TEST(NumberText, NoLeadingBlanks) {
  EXPECT_EQ(intToText(0), "0");
  EXPECT_EQ(intToText(-32768), "-32768");
  EXPECT_EQ(intToText(32767), "32767");
  // Built by subtraction because 2147483648 does not fit a 32-bit int, so the minimum cannot be
  // written as one negated int literal.
  EXPECT_EQ(longToText(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(longToText(1048576), "1048576");
}

TEST_F(ScreenTest, FastWriteRunsOnIntoTheNextRowAndDropsWhatLeavesTheScreen) {
  // Columns 78..80 take "abc"; columns 81 and 82 are offsets 80 and 81, which are columns 1 and 2
  // of row 2. The dot after "de" shows where the write ended.
  fastWrite(78, 1, 0x1F, "abcde");
  EXPECT_EQ(screen().text(78, 1, 3), "abc");
  EXPECT_EQ(screen().text(1, 2, 3), "de.");
  EXPECT_EQ(screen().attrAt(2, 2), 0x1F);

  // "x" and "y" land on offsets 1998 and 1999, the last two cells; "z" would be offset 2000 and is
  // dropped.
  fastWrite(79, 25, 0x1F, "xyz");
  EXPECT_EQ(screen().text(79, 25, 2), "xy");
  EXPECT_EQ(screen().text(1, 1, 1), ".");  // nothing wrapped to the top
}

TEST_F(ScreenTest, WriteCenteredByTextWidth) {
  struct Case {
    const char* text;
    int col;
  } const cases[] = {
      {"abcdef", 11},   // as wide as 11..16
      {"abcdefgh", 11}, // wider: at left, running past right
      {"abcde", 11},    // one shorter: the odd column stays right
      {"abcd", 12},
      {"", 11},
  };
  for (const auto& c : cases) {
    // Refilled for each case, since the tail of a longer text would otherwise remain behind a
    // shorter one.
    screen().fillScreen('.', kBackdropAttr);
    writeCentered(11, 16, 5, 15, 1, c.text);
    // The dots before the text are part of the comparison, so a text that starts a column early or
    // late fails.
    const std::string expected = std::string(static_cast<size_t>(c.col - 1), '.') + c.text;
    EXPECT_EQ(screen().rowText(5).substr(0, expected.size()), expected) << c.text;
    // An empty text writes no cell, so there is no attribute to check.
    if (*c.text) {
      EXPECT_EQ(screen().attrAt(c.col, 5), 0x1F) << c.text;
    }
  }
}

// Lengths 5 and 4 both halve to 2 and start at column 38; the dots on either side prove the exact
// extent.
TEST_F(ScreenTest, WriteCenteredLineStartsAtFortyLessHalfTheLength) {
  writeCenteredLine(3, 7, 0, "abcde");
  EXPECT_EQ(screen().text(37, 3, 7), ".abcde.");
  writeCenteredLine(4, 7, 0, "abcd");
  EXPECT_EQ(screen().text(37, 4, 6), ".abcd.");
}

TEST_F(ScreenTest, FillBlankStopsAtColumnEighty) {
  // Row 25 is the last row, and 120 columns exceed what repeatChar accepts: without the limit to
  // column 80 the row would stay dotted.
  fillBlank(1, 25, 120, 25, 0, 7);
  EXPECT_EQ(screen().rowText(25), std::string(80, ' '));
  EXPECT_EQ(screen().attrAt(80, 25), 0x70);
  EXPECT_EQ(screen().rowText(1), std::string(80, '.'));  // nothing ran on
}

TEST_F(ScreenTest, FillCharCoversEveryRowOfTheRectangle) {
  fillChar(3, 2, 5, 4, 1, 2, '#');
  // The region read back is one cell larger than the fill on each side, so a spill in any
  // direction would show.
  EXPECT_EQ(screen().region(2, 1, 6, 5),
            (std::vector<std::string>{".....", ".###.", ".###.", ".###.", "....."}));
  EXPECT_EQ(screen().attrAt(5, 4), 0x21);
}

TEST_F(ScreenTest, SavedRectangleComesBackCellForCell) {
  fastWrite(10, 3, 0x4E, "hello");
  fastWrite(10, 4, 0x1F, "world");
  const std::vector<Cell> saved = saveRect(10, 3, 14, 4);
  ASSERT_EQ(saved.size(), 10u);
  // Rows are 5 cells wide, so index 5 is the first cell of the second row.
  EXPECT_EQ(saved[5], (Cell{'w', 0x1F}));

  // Blanks the whole screen so that the text checked below can only come from the saved buffer,
  // and the blanks around it show that nothing else was restored.
  fillBlank(1, 1, 80, 25, 0, 0);
  restoreRect(10, 3, 14, 4, saved);
  EXPECT_EQ(screen().text(9, 3, 7), " hello ");
  EXPECT_EQ(screen().text(9, 4, 7), " world ");
  EXPECT_EQ(screen().attrAt(14, 3), 0x4E);

  // Reversed rows and reversed columns each count as an empty range rather than being swapped.
  EXPECT_TRUE(saveRect(10, 4, 14, 3).empty());
  EXPECT_TRUE(saveRect(14, 3, 10, 4).empty());
}

TEST_F(ScreenTest, RestoringAShortBufferStopsAtItsEnd) {
  // Two cells for a rectangle of 2000: the third place keeps its backdrop dot.
  restoreRect(1, 1, 80, 25, {Cell{'a', 0x07}, Cell{'b', 0x07}});
  EXPECT_EQ(screen().text(1, 1, 3), "ab.");
}

TEST_F(ScreenTest, CursorShapesByDisplay) {
  using Lines = std::pair<int, int>;
  struct Case {
    int videoMode;
    Lines insert, overwrite;
  } const cases[] = {{7, {8, 13}, {12, 13}}, {3, {4, 7}, {6, 7}}};
  auto lines = [] { return Lines{getCursor().startLine, getCursor().endLine}; };
  for (const auto& c : cases) {
    // Installs a new console and reads its mode again, so the cursor functions see the display of
    // this case.
    useConsole(c.videoMode, false);
    insertCursor();
    EXPECT_EQ(lines(), c.insert) << c.videoMode;
    overwriteCursor();
    EXPECT_EQ(lines(), c.overwrite) << c.videoMode;
  }
}

TEST_F(ScreenTest, CursorPositionAndMaskedShape) {
  gotoXY(12, 7);
  // The shape reads back as the low hex digit of each value: 0x26 gives 6 and 0x17 gives 7.
  setCursorShape(0x26, 0x17);
  const CursorState cursor = getCursor();
  EXPECT_EQ(cursor.col, 12);
  EXPECT_EQ(cursor.row, 7);
  EXPECT_EQ(cursor.startLine, 6);
  EXPECT_EQ(cursor.endLine, 7);
}

TEST_F(ScreenTest, VideoStateFollowsTheConsoleMode) {
  // useConsole runs initVideo itself, so the state is already current when it returns.
  useConsole(7, false);
  EXPECT_EQ(videoState().videoSegment, kMonoSegment);
  EXPECT_EQ(videoState().adapterType, kMonochromeAdapter);
  useConsole(3, false);
  EXPECT_EQ(videoState().videoSegment, kColorSegment);
  EXPECT_EQ(videoState().adapterType, kVga);
  EXPECT_FALSE(videoState().snowCheck);
}

}  // namespace
}  // namespace ledgra
