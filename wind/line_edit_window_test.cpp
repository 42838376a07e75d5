// The one-line editor as the shell uses it: typed, deleted and inserted
// characters, the ends of the line, and Enter, Esc and the mouse buttons.
#include "wind/line_edit_window.h"

#include <optional>

#include "wind/screen.h"
#include "wind/toolkit_fixture.h"

namespace ledgra {
namespace {

// One scripted step: a key, or a text typed key by key.
struct Step {
  // Both constructors are implicit so that a braced list can mix key codes and string literals.
  Step(KeyCode key) : key(key) {}  // NOLINT: steps read as keys
  Step(const char* typed) : typed(typed) {}  // NOLINT
  KeyCode key = kbNone;
  // Empty for a key step; script() tells the two kinds apart by this alone, so an empty text would
  // be pushed as kbNone.
  std::string typed;
};

class LineEditWindowTest : public ToolkitTest {
 protected:
  void script(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      if (step.typed.empty()) {
        screen().pushKey(step.key);
      } else {
        screen().pushText(step.typed);
      }
    }
  }

  void SetUp() override {
    ToolkitTest::SetUp();
    // Built here rather than as a plain member, so that the base SetUp has run before the window
    // is made.
    editor_.emplace(35, 4, 35);
  }

  // The shell's editor: column 35, row 4, 35 columns wide.
  std::optional<LineEditWindow> editor_;
};

// Each script ends with the key that ends the edit. In the full-line case Y makes 255 characters
// and Z a 256th, which is cut, leaving "YZ" and 253 of the x. In the second Backspace case the
// caret goes from column 3 to 2 after deleting b, so X then overwrites c and gives "aX".
TEST_F(LineEditWindowTest, EditsTheTextInPlace) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Step> steps;
    bool accepted;
    std::string result;
  } const cases[] = {
      {"A and B typed at column 5 of an empty line", "", {kbRight, kbRight, kbRight, kbRight, "AB", kbEnter}, true,
       "    AB"},
      {"typing at column 254 does nothing", "", {kbEnd, "X", kbRight, "Y", kbEnter}, true, ""},
      {"column 253 is the last that takes a character", "", {kbEnd, kbLeft, "X", kbEnter}, true,
       std::string(252, ' ') + "X"},
      {"Backspace at column 1 does nothing", "abc", {kbBackspace, kbEnter}, true, "abc"},
      {"Backspace deletes left of the caret", "abc", {kbRight, kbRight, kbBackspace, "X", kbEnter}, true, "aX"},
      {"Del deletes under the caret", "abc", {kbDel, kbEnter}, true, "bc"},
      {"Del past the end of the line does nothing", "abc", {kbEnd, kbRight, kbDel, kbEnter}, true, "abc"},
      {"overwrite mode replaces", "abc", {"X", kbEnter}, true, "Xbc"},
      {"insert mode inserts", "abc", {kbIns, "X", kbEnter}, true, "Xabc"},
      {"Ins again is overwrite mode", "abc", {kbIns, kbIns, "X", kbEnter}, true, "Xbc"},
      {"inserting into a full line keeps 255 characters", std::string(254, 'x'), {kbIns, "YZ", kbEnter}, true,
       "YZ" + std::string(253, 'x')},
      {"control keys and characters above 128 are ignored", "abc",
       {kbTab, kbCtrlD, static_cast<KeyCode>(0x00E1), kbEnter}, true, "abc"},
      {"character 128 is taken", "abc", {static_cast<KeyCode>(0x0080), kbEnter}, true, "\x80" "bc"},
      {"a text longer than the line keeps 254 characters", std::string(300, 't'), {kbEnter}, true,
       std::string(254, 't')},
      {"blanks inside the text stay", "a  b", {kbEnter}, true, "a  b"},
      {"Esc leaves the text as it was", "abc", {"X", kbEsc}, false, "abc"},
      {"the right button leaves the text as it was", "abc", {"X", kbRightButton}, false, "abc"},
      {"the left button accepts", "abc", {"X", kbLeftButton}, true, "Xbc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    useConsole(3, false);
    // The previous case closed the window and so dropped its line; init supplies a new one and
    // resets the caret and the insert mode.
    editor_->init(35, 4, 35);
    script(c.steps);
    // A copy, because editText writes its result into the string it is given.
    std::string text = c.text;
    EXPECT_EQ(editor_->editText(text), c.accepted);
    EXPECT_EQ(text, c.result);
    // Nothing may be left over: a script that ended the edit too early would leave steps behind.
    EXPECT_EQ(screen().scriptLeft(), 0u);
  }
}

// The pushed actions run between the scripted keys, while editText is busy, and copy the screen or
// cursor at that moment for the checks further down.
TEST_F(LineEditWindowTest, ShowsTheLineUnderItsTitleAndSlidesWithTheCaret) {
  const std::string typed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";  // 40 characters
  editor_->setTitle("Title");
  std::vector<std::string> opened;
  std::vector<std::string> slid;
  CursorState insertShape;
  // First in the script, so it sees the opened window before a key changes the line. The 39
  // columns from 35 to 73 are a frame character and a blank on each side of the 35 text columns.
  screen().pushAction([&] { opened = screen().region(35, 4, 73, 6); });
  screen().pushText(typed);
  screen().pushAction([&] { slid = screen().region(35, 5, 73, 5); });
  screen().pushKey(kbIns);
  screen().pushAction([&] { insertShape = screen().cursor(); });
  screen().pushKey(kbEnter);
  // Taken before editText opens the window, since nothing of the script has run yet.
  const CursorState before = screen().cursor();
  std::string text = "hello";
  ASSERT_TRUE(editor_->editText(text));
  EXPECT_EQ(text, typed);

  ASSERT_EQ(opened.size(), 3u);
  // The title with its blanks is 7 wide, centred in 39 columns: (39 - 7) / 2 = 16.
  EXPECT_EQ(opened[0].substr(16, 7), " Title ");
  // The 5 letters of "hello" and 30 filler NULs make up the 35 text columns; region() returns the
  // NULs as they are.
  EXPECT_EQ(opened[1], "\xBA hello" + std::string(30, '\0') + " \xBA");
  // Column 41 at the right edge: columns 7 .. 41 shown, the caret on 41.
  EXPECT_EQ(slid[0], "\xBA " + typed.substr(6) + '\0' + " \xBA");
  EXPECT_EQ(insertShape.startLine, 4);
  EXPECT_EQ(insertShape.endLine, 7);
  EXPECT_EQ(screen().cursor().startLine, before.startLine) << "closing gives the cursor back";
  // Closing must also restore the dots of the backdrop on the three rows the window covered.
  for (int row = 4; row <= 6; ++row) EXPECT_EQ(screen().rowText(row), std::string(80, '.'));
}

// In insert mode with the caret on column 3, "zz" goes between "fi" and "rst". If the mode or the
// caret survived the second init, "ab" would not replace the first two letters of "xyz".
TEST_F(LineEditWindowTest, InitStartsEveryEditAfresh) {
  screen().pushKeys({kbIns, kbRight, kbRight});
  screen().pushText("zz");
  screen().pushKey(kbEnter);
  std::string text = "first";
  ASSERT_TRUE(editor_->editText(text));
  EXPECT_EQ(text, "fizzrst");

  editor_->init(35, 4, 35);
  EXPECT_FALSE(editor_->insertMode());
  EXPECT_EQ(editor_->line(), std::string(254, '\0'));
  EXPECT_EQ(editor_->colNo(), 1);
  screen().pushText("ab");
  screen().pushKey(kbEnter);
  text = "xyz";
  ASSERT_TRUE(editor_->editText(text));
  EXPECT_EQ(text, "abz");
}

}  // namespace
}  // namespace ledgra
