// Frames, boxes and the exploding box as golden screens; box characters are
// written as their code page 437 bytes.
#include "wind/frame_draw.h"

#include "wind/toolkit_fixture.h"

namespace ledgra {
namespace {

using FrameTest = ToolkitTest;
using Rows = std::vector<std::string>;

// Styles 8 and '*' have no case of their own in frameChars, so they reach its default branch,
// which uses the style number itself as the character in all six places.
TEST(FrameChars, EveryStyle) {
  struct Case {
    int style;
    std::string chars;  // corners top-left, top-right, bottom-left, bottom-right, then -, |
  } const cases[] = {
      {0, "      "},
      {1, "\xDA\xBF\xC0\xD9\xC4\xB3"},
      {2, "\xC9\xBB\xC8\xBC\xCD\xBA"},
      {3, "\xD6\xB7\xD3\xBD\xC4\xBA"},
      {4, "\xD5\xB8\xD4\xBE\xCD\xB3"},
      {8, "\x08\x08\x08\x08\x08\x08"},
      {'*', "******"},
  };
  for (const auto& c : cases) {
    const FrameChars f = frameChars(c.style);
    const std::string got{static_cast<char>(f.topLeft),     static_cast<char>(f.topRight),
                          static_cast<char>(f.bottomLeft),  static_cast<char>(f.bottomRight),
                          static_cast<char>(f.horizontal),  static_cast<char>(f.vertical)};
    EXPECT_EQ(got, c.chars) << c.style;
  }
}

// With x1 = 4 the horizontal run is x2 - 4 - 1 long: 0 for x2 = 5, 1 for x2 = 6, and -3 for x2 =
// 2, which draws no run and leaves the left corners standing to the right of the others.
TEST_F(FrameTest, FramesByWidth) {
  struct Case {
    const char* name;
    int x2, style;
    Rows expected;  // columns 2..7, rows 2..5
  } const cases[] = {
      {"corners only", 5, 1, {"..┌┐..", "..││..", "..└┘..", "......"}},
      {"one between", 6, 2, {"..╔═╗.", "..║.║.", "..╚═╝.", "......"}},
      {"leftward corners", 2, 3, {"╖.╓...", "║.║...", "╜.╙...", "......"}},
  };
  for (const auto& c : cases) {
    screen().fillScreen('.', kBackdropAttr);
    drawFrame(4, 2, c.x2, 4, 14, 1, c.style);
    EXPECT_EQ(screen().utf8Region(2, 2, 7, 5), c.expected) << c.name;
  }
  // The last case put its right side in column 2, so this cell holds colour 14 on 1, packed as
  // 0x1E.
  EXPECT_EQ(screen().attrAt(2, 3), 0x1E);
}

TEST_F(FrameTest, BoxBlanksItsInterior) {
  drawBox(2, 2, 6, 4, 15, 4, 4);
  EXPECT_EQ(screen().utf8Region(1, 1, 7, 5), (Rows{".......", ".╒═══╕.", ".│   │.",
                                                ".╘═══╛.", "......."}));
  EXPECT_EQ(screen().attrAt(4, 3), 0x4F);
}

// The 20 x 10 box starts at columns 9 to 12 and needs 8 single steps to reach 1 and 20. The 10 x
// 10 box starts at 4 to 7 both ways: two double steps fill the width, but the rows need 3 steps.
// The 3 x 3 box takes one step of 3 waits.
TEST_F(FrameTest, ExplodingBoxWaitsAfterEveryStepAndEndsFull) {
  struct Case {
    const char* name;
    int x2, y2, stepDelay, delays;
  } const cases[] = {
      {"3x3 is full at once", 3, 3, 3, 3},
      {"wide grows one column a side", 20, 10, 1, 8},
      {"tall grows two columns a side", 10, 10, 1, 3},
  };
  for (const auto& c : cases) {
    useConsole(3, false);
    explodeBox(1, 1, c.x2, c.y2, 7, 0, 1, c.stepDelay);
    EXPECT_EQ(screen().delayCount(), c.delays) << c.name;
    EXPECT_EQ(screen().totalDelay(), c.delays) << c.name;
    HeadlessConsole& exploded = screen();
    // The region is one column and one row larger than the largest box, so writes past its edge
    // would show too.
    std::vector<std::string> rows = exploded.region(1, 1, 21, 11);
    useConsole(3, false);
    drawBox(1, 1, c.x2, c.y2, 7, 0, 1);
    EXPECT_EQ(rows, screen().region(1, 1, 21, 11)) << c.name;
  }
}

TEST_F(FrameTest, CanvasExplodesWithItsOwnDelay) {
  Canvas canvas;
  canvas.setExplodeDelay(2);
  canvas.explodeBox(1, 1, 3, 3, 7, 0, 1);
  // A 3 x 3 box is full after one step, so a delay of 2 gives two waits of 1 ms, not one of 2 ms.
  EXPECT_EQ(screen().delays(), (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace ledgra
