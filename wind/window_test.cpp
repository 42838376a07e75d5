// Windows over the save stack, their shadows, the paging prompt and the
// fatal-error report.
#include "wind/window.h"

#include "wind/cursor.h"
#include "wind/fatal_error.h"
#include "wind/screen.h"
#include "wind/toolkit_fixture.h"

namespace ledgra {
namespace {

using WindowTest = ToolkitTest;
using Rows = std::vector<std::string>;

// One full screen row of the backdrop character, for comparing whole rows.
const std::string kDots(80, '.');

// True only if each cell has both the backdrop character and the backdrop attribute. Checking the
// text alone would miss a restore that brought back the characters in the wrong colours. Rows and
// columns count from 1.
bool screenIsBackdrop(const HeadlessConsole& headless) {
  for (int row = 1; row <= kScreenRows; ++row) {
    if (headless.rowText(row) != kDots) return false;
    for (int col = 1; col <= kScreenColumns; ++col) {
      if (headless.attrAt(col, row) != kBackdropAttr) return false;
    }
  }
  return true;
}

// With no topics the width is 0, leaving two borders and two blank columns: columns 5 to 8, rows 3
// to 5. The region read is one cell larger on each side, so drawing outside the box would show as
// a missing dot.
TEST_F(WindowTest, EmptyWindowIsAFourColumnBox) {
  Window window(5, 3, 1);
  window.draw();
  EXPECT_EQ(screen().utf8Region(4, 2, 9, 6),
            (Rows{"......", ".╓──╖.", ".║  ║.", ".╙──╜.", "......"}));
}

// The third constructor argument sets the number of topic rows, so two topics leave the third row
// blank. The longest topic gives width 5, and borders and blanks add 4, so the box covers columns
// 2 to 10 with its text in columns 4 to 8.
TEST_F(WindowTest, TopicsArePaddedInTheTextColoursInsideTheFrameColours) {
  Window window(2, 2, 3);
  window.addTopic("One");
  window.addTopic("Three");
  window.draw();
  EXPECT_EQ(window.width(), 5);
  EXPECT_EQ(screen().utf8Region(2, 2, 10, 6), (Rows{"╓───────╖",
                                                 "║ One   ║", "║ Three ║", "║       ║",
                                                 "╙───────╜"}));
  const ColorSet& colors = colorDefaults();
  const uint8_t frame = makeAttr(colors.frameFg, colors.frameBg);
  const uint8_t text = makeAttr(colors.textFg, colors.textBg);
  EXPECT_EQ(screen().attrAt(3, 3), frame);  // blank column
  EXPECT_EQ(screen().attrAt(4, 3), text);
  EXPECT_EQ(screen().attrAt(8, 3), text);   // padding
  EXPECT_EQ(screen().attrAt(9, 3), frame);
  EXPECT_EQ(screen().attrAt(4, 5), frame);  // row without a topic
}

// The title is drawn with a blank on each side. " Hi " takes 4 of the 12 columns between the
// corners, which leaves 4 dashes on either side.
TEST_F(WindowTest, TitleIsCentredAndALongOneStartsOverTheCorner) {
  Window window(5, 3, 1);
  window.addTopic("0123456789");
  window.setTitle("Hi");
  window.draw();
  EXPECT_EQ(screen().utf8Text(5, 3, 14), "╓──── Hi ────╖");
  // Puts the backdrop back, so that the dots around the next title are not remains of this frame.
  window.close();

  // This box is only columns 5 to 8, while the title with its blanks needs 12. It starts on the
  // corner at column 5 and runs on to column 16, past the right border.
  Window narrow(5, 3, 1);
  narrow.setTitle("Long title");
  narrow.draw();
  EXPECT_EQ(screen().utf8Text(4, 3, 14), ". Long title .");
}

TEST_F(WindowTest, ShadowFallsToTheLowerLeftAndIsSavedWithTheBox) {
  Window window(5, 3, 2);
  window.setFrameStyle(8);
  window.addTopic("0123456789");
  window.draw();

  // The box is columns 5 to 18 and rows 3 to 6. The shadow adds column 4 and row 7, so the saved
  // area is 15 by 5 cells, and closing can restore the shadowed cells too.
  const SavedArea& area = saveStack().top();
  EXPECT_EQ((std::array{area.x1, area.y1, area.x2, area.y2}), (std::array{4, 3, 18, 7}));
  EXPECT_EQ(area.buffer.size(), 15u * 5u);
  EXPECT_EQ(screen().utf8Region(3, 2, 19, 8), (Rows{
                                               ".................",
                                               "..╓────────────╖.",
                                               ". ║ 0123456789 ║.",
                                               ". ║            ║.",
                                               ". ╙────────────╜.",
                                               ".             ...",
                                               ".................",
                                           }));
  for (int row = 4; row <= 7; ++row) EXPECT_EQ(screen().attrAt(4, row), 0x00) << row;
  for (int col = 5; col <= 16; ++col) EXPECT_EQ(screen().attrAt(col, 7), 0x00) << col;
  // The shadow starts one row below the top of the box and stops two columns short of its right
  // edge. These two cells lie inside the saved area but must keep the backdrop.
  EXPECT_EQ(screen().attrAt(4, 3), kBackdropAttr);
  EXPECT_EQ(screen().attrAt(17, 7), kBackdropAttr);

  window.close();
  EXPECT_TRUE(screenIsBackdrop(screen()));
  EXPECT_EQ(window.topicCount(), 0);
}

// There is no column to the left of column 1 for the shadow, so it is dropped entirely, bottom row
// included, and the saved area shrinks to the box itself.
TEST_F(WindowTest, ShadowedStyleAtColumnOneKeepsItsFrameWithoutAShadow) {
  Window window(1, 3, 2);
  window.setFrameStyle(8);
  window.addTopic("0123456789");
  window.draw();
  const SavedArea& area = saveStack().top();
  EXPECT_EQ((std::array{area.x1, area.y1, area.x2, area.y2}), (std::array{1, 3, 14, 6}));
  EXPECT_EQ(screen().utf8Text(1, 3, 15), "╓────────────╖.");
  EXPECT_EQ(screen().utf8Text(1, 6, 15), "╙────────────╜.");
  EXPECT_EQ(screen().utf8Row(7), kDots);
}

// Each draw saves the cursor position and shape along with the screen cells, and the matching
// close brings them back. Inner lies within outer's box, so its saved cells belong to outer and it
// has to close first.
TEST_F(WindowTest, WindowsCloseInReverseOrderWithTheCursorAsItWas) {
  gotoXY(7, 9);
  setCursorShape(4, 7);
  Window outer(2, 2, 5);
  outer.addTopic("outer window");
  outer.draw();
  gotoXY(20, 20);
  setCursorShape(6, 7);
  Window inner(6, 4, 1);
  inner.addTopic("inner");
  inner.draw();
  // Differs from the shape set before inner was drawn, so the start line of 6 checked below can
  // only come from the restore.
  setCursorShape(0, 13);
  EXPECT_EQ(saveStack().count(), 2);

  inner.close();
  EXPECT_EQ(getCursor().col, 20);
  EXPECT_EQ(getCursor().startLine, 6);
  EXPECT_EQ(screen().utf8Text(4, 3, 12), "outer window");
  outer.close();
  EXPECT_TRUE(screenIsBackdrop(screen()));
  EXPECT_EQ(getCursor().col, 7);
  EXPECT_EQ(getCursor().row, 9);
  EXPECT_EQ(getCursor().startLine, 4);

  outer.close();  // nothing left to restore
  EXPECT_EQ(saveStack().count(), 0);
}

// Topics are numbered from 1, and one longer than 255 characters is cut. Asking for a number past
// the last topic gives an empty string.
TEST_F(WindowTest, TopicsAreCutAndMeasured) {
  Window window(1, 1, 1);
  window.addTopic(std::string(300, 'x'));
  window.addTopic("short");
  EXPECT_EQ(window.topic(1).size(), 255u);
  EXPECT_EQ(window.width(), 255);
  EXPECT_EQ(window.topic(3), "");
  window.clearTopics();
  EXPECT_EQ(window.width(), 0);
  EXPECT_EQ(window.topicCount(), 0);

  window.setTitle("kept");
  window.addTopic("again");
  window.init(4, 4, 2);
  EXPECT_EQ(window.topicCount(), 0);
  EXPECT_EQ(window.title(), "");
  EXPECT_EQ(window.frameStyle(), 3);
}

TEST_F(WindowTest, ColoursByVideoModeAndConfiguredColours) {
  setConfiguredColors({1, 2, 3, 4, 5, 6});
  // Six colours are configured, but a set holds eight; the last two are expected to be 15 and 4.
  const ColorSet configured{1, 2, 3, 4, 5, 6, 15, 4};
  struct Case {
    int videoMode;
    ColorSet expected;
  } const cases[] = {{3, configured}, {7, kMonoDefaults}, {0, kMonoDefaults}, {2, kMonoDefaults}, {1, configured}};
  for (const auto& c : cases) {
    useConsole(c.videoMode, false);
    // The window is built after the console switches mode, because its colours are read here
    // straight after construction.
    EXPECT_EQ(Window(1, 1, 1).colors(), c.expected) << c.videoMode;
  }
  Window window(1, 1, 1);
  // The first argument is the frame style; the other eight are the colours in order.
  window.setColors(8, 15, 4, 15, 4, 15, 4, 15, 4);
  EXPECT_EQ(window.frameStyle(), 8);
  EXPECT_EQ(window.colors(), (ColorSet{15, 4, 15, 4, 15, 4, 15, 4}));
}

// The prompt shortens with the window's width: the full wording at 16, "PgDn..." from 14 down to
// 7, which it fills exactly, and nothing at 6.
TEST_F(WindowTest, PagingPromptByWidth) {
  struct Case {
    int width;
    std::string promptRow;  // columns x + 1 .. x + width + 2 of the last topic row
  } const cases[] = {
      {16, "  PgDn to continue"},  // wider than its range: from x + 3, running on
      {14, "    PgDn...     "},
      {10, "  PgDn...   "},
      {7, "  PgDn..."},
      {6, "        "},
  };
  for (const auto& c : cases) {
    useConsole(3, false);
    Window window(5, 3, 2);
    window.addTopic(std::string(static_cast<size_t>(c.width), ' '));
    std::string seen;
    // Runs while the window waits for a key. The prompt has to be read here, since the window is
    // closed by the time showAndWait returns. The pushed PgDn then ends the wait.
    window.setIdle([&] {
      seen = screen().utf8Text(6, 5, c.width + 2);
      screen().pushKey(kbPgDn);
    });
    EXPECT_FALSE(window.showAndWait()) << c.width;
    EXPECT_EQ(seen, c.promptRow.substr(0, static_cast<size_t>(c.width + 2))) << c.width;
  }
}

// Input is queued before the window opens. Each key that does not end the wait sounds one chirp:
// Enter and 0x1E61 before Esc make 2. Only Esc makes showAndWait return true.
TEST_F(WindowTest, ShowAndWaitEndsOnPgDnEscOrTheRightButtonOnly) {
  struct Case {
    const char* name;
    std::vector<KeyCode> keys;
    bool escaped;
    int chirps;
  } const cases[] = {
      {"PgDn", {kbPgDn}, false, 0},
      {"Esc", {kbEnter, 0x1E61, kbEsc}, true, 2},
      {"right button", {kbLeftButton, kbRightButton}, false, 1},
  };
  for (const auto& c : cases) {
    // Bell counts are compared as absolute numbers, so each case needs a fresh console.
    useConsole(3, true);
    for (const KeyCode key : c.keys) {
      if (key == kbLeftButton || key == kbRightButton) {
        screen().pushMouse(key, 40, 12);
      } else {
        screen().pushKey(key);
      }
    }
    Window window(10, 5, 3);
    window.addTopic("A message");
    window.addTopic("");
    EXPECT_EQ(window.showAndWait(), c.escaped) << c.name;
    EXPECT_EQ(screen().bellCount(), c.chirps) << c.name;
    EXPECT_EQ(saveStack().count(), 0) << c.name;
    EXPECT_EQ(window.topicCount(), 0) << c.name;
    EXPECT_TRUE(screenIsBackdrop(screen())) << c.name;
  }
}

// Number 2 gives the same line as the unknown number 0, although its neighbours 1 and 3 have
// messages of their own.
TEST(FatalErrorLine, ByNumber) {
  const std::pair<int, const char*> cases[] = {
      {1, "Fatal Error (RudaDed No. 1) Max_topics exceeded."},
      {2, "Fatal Error (RudaDed No. ?) -- Utterly confused"},
      {3, "Fatal Error (RudaDed No. 3) Max fields exceeded."},
      {4, "Fatal Error (RudaDed No. 4) Max_Windows exceeded."},
      {5, "Fatal Error (RudaDed No. 5) Insufficient memory to create window."},
      {6, "Fatal Error (RudaDed No. 6) Insufficient memory to register topic."},
      {0, "Fatal Error (RudaDed No. ?) -- Utterly confused"},
  };
  for (const auto& [n, line] : cases) EXPECT_EQ(fatalErrorLine(n), line) << n;
}

// The eleventh draw exits the process, so it runs in a child whose exit code and output can be
// checked.
TEST_F(WindowTest, EleventhWindowEndsTheProgram) {
  const ChildResult result = runInChild([] {
    // Has to be set up before the loop, because the eleventh draw does not return.
    printConsoleLogAtExit();
    std::vector<std::unique_ptr<Window>> windows;
    for (int i = 1; i <= 11; ++i) {
      windows.push_back(std::make_unique<Window>(i, i, 1));
      windows.back()->draw();
      std::printf("window %d\n", i);
    }
  });
  EXPECT_EQ(result.exitCode, 1);
  std::string expected;
  // Stops at 10: the program ends inside the eleventh draw, before its line is printed.
  for (int i = 1; i <= 10; ++i) expected += "window " + std::to_string(i) + "\n";
  expected += "Fatal Error (RudaDed No. 4) Max_Windows exceeded.\n";
  expected += "log: shutdown; delay 5000;\n";
  EXPECT_EQ(result.out, expected);
}

TEST_F(WindowTest, TenWindowsFit) {
  std::vector<std::unique_ptr<Window>> windows;
  for (int i = 1; i <= 10; ++i) {
    windows.push_back(std::make_unique<Window>(i, i, 1));
    windows.back()->draw();
  }
  EXPECT_EQ(saveStack().count(), 10);
  // Neighbouring boxes overlap, so a later window's saved cells include parts of earlier frames.
  // Closing from the last to the first peels them off until only the backdrop is left.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->close();
  EXPECT_TRUE(screenIsBackdrop(screen()));
}

}  // namespace
}  // namespace ledgra
