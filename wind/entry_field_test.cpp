// The line editor of entry fields, the window's fields and its prompt
// dialog, driven by scripted keys.
#include "wind/entry_field.h"

#include "wind/cursor.h"
#include "wind/screen.h"
#include "wind/text_output.h"
#include "wind/toolkit_fixture.h"
#include "wind/window.h"

namespace ledgra {
namespace {

using Keys = std::vector<KeyCode>;

// Each character goes through keyWordForChar in text order, so plain text and special keys such as
// kbEnd can stand in one script.
Keys typed(std::string_view text) {
  Keys keys;
  for (const char ch : text) keys.push_back(keyWordForChar(ch));
  return keys;
}

// The parts keep their order, and a braced key is a part of its own: join({{kbEnd}, typed("cd")})
// gives End, c, d.
Keys join(std::initializer_list<Keys> parts) {
  Keys keys;
  for (const Keys& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

class EntryFieldTest : public ToolkitTest {
 protected:
  // The text attribute outlives a test and two tests here change it, so it is set back to plain
  // before the base fixture is taken down.
  void TearDown() override {
    setTextAttr(kPlainTextAttr);
    ToolkitTest::TearDown();
  }
  // Queues keys ahead of the call under test. The editor returns on an ending key, so what is
  // queued before a call has to finish with one.
  void script(const Keys& keys) {
    for (const KeyCode key : keys) screen().pushKey(key);
  }
};

// Every case starts with the cursor on the first character. In the first one X gives "Xbcde" and
// moves to b, Right steps over b, Y gives "XbYde", and after End there is no room for Z, which
// costs the one bell. In "insert until full" the text grows from "ace" to "abce", "abcde" and
// "abcdef"; g is then the seventh character for a width of 6 and beeps.
TEST_F(EntryFieldTest, EditingKeysInBothModes) {
  const struct {
    const char* name;
    bool insertMode;
    int width;
    std::string start;
    Keys keys;  // the Enter that ends the field is added
    std::string expected;
    int bells;
  } cases[] = {
      {"overwrite a full field inside it, beep at its end", false, 5, "abcde",
       join({typed("X"), {kbRight}, typed("Y"), {kbEnd}, typed("Z")}), "XbYde", 1},
      {"overwrite past the end grows the text", false, 5, "ab", join({{kbEnd}, typed("cd")}), "abcd", 0},
      {"insert into a full field beeps everywhere", true, 5, "abcde", join({typed("X"), {kbEnd}, typed("Y")}),
       "abcde", 2},
      {"insert until full, then beep", true, 6, "ace",
       join({{kbRight}, typed("b"), {kbRight}, typed("d"), {kbEnd}, typed("fg")}), "abcdef", 1},
      {"Ins switches to inserting", false, 6, "bc", join({{kbIns}, typed("a"), {kbIns}, typed("X")}), "aXc", 0},
      {"Ctrl+F at the start empties", false, 9, "hello", {kbCtrlF}, "", 0},
      {"Ctrl+F cuts at the cursor", false, 9, "hello", {kbRight, kbRight, kbCtrlF}, "he", 0},
      {"Del at the end does nothing", false, 9, "hello", {kbEnd, kbDel}, "hello", 0},
      {"Del takes the character after the cursor", false, 9, "hello", {kbDel, kbEnd, kbLeft, kbDel}, "ell", 0},
      {"Backspace at the start does nothing", false, 9, "hello", {kbBackspace}, "hello", 0},
      {"Backspace takes the character before the cursor", false, 9, "hello",
       {kbEnd, kbBackspace, kbHome, kbRight, kbBackspace}, "ell", 0},
      {"Ctrl+D clears and starts over", false, 9, "hello", join({{kbEnd, kbCtrlD}, typed("ab")}), "ab", 0},
      {"Left at the start and Right at the end stay", false, 9, "ab",
       join({{kbLeft}, typed("X"), {kbEnd, kbRight}, typed("Y")}), "XbY", 0},
      {"keys without a printable character are ignored", false, 9, "ab",
       {0x2D00, 0x0E7F, 0x3B00, 0xE0C8, kbCtrlLeft}, "ab", 0},
  };
  for (const auto& c : cases) {
    // The screen's bell count runs on across the cases, so a case is judged by the difference.
    const int bellsBefore = screen().bellCount();
    script(join({c.keys, {kbEnter}}));
    EditState edit;
    edit.initEdit();
    // Set after initEdit, so the case's mode is the one the editor starts with.
    edit.insertMode = c.insertMode;
    // editLine changes the text in place, so it works on a copy of the constant case.
    std::string text = c.start;
    gotoXY(10, 5);
    EXPECT_EQ(edit.editLine(c.width, text), kEditAccepted) << c.name;
    EXPECT_EQ(text, c.expected) << c.name;
    EXPECT_EQ(screen().bellCount() - bellsBefore, c.bells) << c.name;
  }
}

// With selected set, the first key decides what happens to the old value. A typed character drops
// it, so "80" becomes "5", while a move or Backspace edits it: Backspace turns "F1*F2" into "F1*F"
// and 3 completes "F1*F3".
TEST_F(EntryFieldTest, ASelectedValueIsReplacedByTypingOrEditedFromItsEnd) {
  const struct {
    const char* name;
    std::string start;
    std::vector<KeyCode> keys;
    std::string expected;
  } cases[] = {
      {"Enter keeps it", "80", {}, "80"},
      {"a typed character replaces it", "80", typed("5"), "5"},
      {"the cursor starts after it", "F1*F2", join({{kbBackspace}, typed("3")}), "F1*F3"},
      {"a move first keeps it for overwriting", "120", join({{kbHome}, typed("9")}), "920"},
      {"Ctrl+D empties it", "abc", {kbCtrlD}, ""},
  };
  for (const auto& c : cases) {
    script(join({c.keys, {kbEnter}}));
    EditState edit;
    edit.initEdit();
    std::string text = c.start;
    gotoXY(10, 5);
    EXPECT_EQ(edit.editLine(9, text, /*selected=*/true), kEditAccepted) << c.name;
    EXPECT_EQ(text, c.expected) << c.name;
  }
}

// The text typed so far is handed back whichever key ends the field, also after Esc or the right
// button; a caller tells acceptance from cancelling by the result alone.
TEST_F(EntryFieldTest, EndingKeysAndTheirResults) {
  const struct {
    KeyCode key;
    int result;
  } cases[] = {
      {kbEnter, kEditAccepted}, {kbTab, kEditAccepted},   {kbLeftButton, kEditAccepted},
      {kbEsc, kEditCancelled},  {kbRightButton, kEditCancelled}, {kbDown, kEditDown},
      {kbUp, kEditUp},          {kbPgDn, kEditPgDn},      {kbPgUp, kEditPgUp},
      {kbCtrlEnd, kEditCtrlEnd},
  };
  for (const auto& c : cases) {
    // A mouse button is queued with a position, here column 70 and row 20, so it cannot go through
    // script like the other keys.
    if (c.key == kbLeftButton || c.key == kbRightButton) {
      screen().pushText("ok");
      screen().pushMouse(c.key, 70, 20);
    } else {
      script(join({typed("ok"), {c.key}}));
    }
    EditState edit;
    edit.initEdit();
    std::string text;
    EXPECT_EQ(edit.editLine(10, text), c.result) << std::hex << c.key;
    EXPECT_EQ(text, "ok") << std::hex << c.key;
  }
}

TEST_F(EntryFieldTest, FieldIsDrawnAtTheCursorWithUnderscoresAndTheModesCursor) {
  setTextAttr(0x5E);
  gotoXY(20, 7);
  std::vector<std::string> rows;
  std::vector<CursorState> cursors;
  // Queues a snapshot between the keys. It is taken while editLine waits for input, after the keys
  // queued before it have been handled and before the later ones are read.
  const auto note = [&] {
    screen().pushAction([&] {
      // Eight columns from 19 cover the six-column field at 20 and one neighbour on either side;
      // the dots there show that drawing stays within the field.
      rows.push_back(screen().text(19, 7, 8));
      cursors.push_back(getCursor());
    });
  };
  EditState edit;
  edit.initEdit();
  note();
  script(typed("ab"));
  note();
  screen().pushKey(kbIns);
  note();
  screen().pushKey(kbEnter);
  std::string text;
  edit.editLine(6, text);
  EXPECT_EQ(rows, (std::vector<std::string>{".______.", ".ab____.", ".ab____."}));
  ASSERT_EQ(cursors.size(), 3u);
  EXPECT_EQ(cursors[0].col, 20);
  // Two typed characters move the cursor from column 20 to 22.
  EXPECT_EQ(cursors[1].col, 22);
  EXPECT_EQ(cursors[1].row, 7);
  EXPECT_EQ((std::pair{cursors[1].startLine, cursors[1].endLine}), (std::pair{6, 7}));  // overwrite
  EXPECT_EQ((std::pair{cursors[2].startLine, cursors[2].endLine}), (std::pair{4, 7}));  // insert
  EXPECT_TRUE(edit.insertMode);
  for (int col = 20; col < 26; ++col) EXPECT_EQ(screen().attrAt(col, 7), 0x5E) << col;
}

// The field starts at column 19, the window's column 10 plus the offset 9, on row 5, which is
// topic 1 of a window at row 4.
TEST_F(EntryFieldTest, EditFieldDrawsInTheHighlightColoursAndGivesTheTextColourBack) {
  setTextAttr(0x1F);
  Window window(10, 4, 1);
  window.addTopic("Name : ____________");
  window.draw();
  const ColorSet& colors = window.colors();
  // Checked while the field is being edited, since the highlight is compared with the attribute in
  // force at that time.
  screen().pushAction([&] { EXPECT_EQ(screen().attrAt(19, 5), makeAttr(colors.highlightFg, colors.highlightBg)); });
  script(join({typed("Joe"), {kbPgUp}}));
  bool cancelled = false;
  std::string text = "x";
  // PgUp counts as cancelling, yet the typed text is stored and the key's own result is returned.
  // cancelled starts as false so that the call has to set it.
  EXPECT_EQ(window.editField(cancelled, text, 1, 9, 12), kEditPgUp);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(text, "Joe");
  EXPECT_EQ(screen().text(19, 5, 12), "Joe_________");
  EXPECT_EQ(textAttr(), 0x1F);
  window.close();
}

TEST_F(EntryFieldTest, InputDialogReturnsTheTextAndWhetherItWasCancelled) {
  const struct {
    KeyCode key;
    bool cancelled;
  } cases[] = {{kbEnter, false}, {kbTab, false}, {kbEsc, true}, {kbPgUp, true}, {kbPgDn, true}, {kbCtrlEnd, true}};
  for (const auto& c : cases) {
    Window prompt(3, 10, 1);
    prompt.setFrameStyle(8);
    // The 10 blanks make the row 22 columns wide: the 12 characters of the prompt, a space, the
    // 8-column field and one blank after it.
    prompt.addTopic("Enter text :" + std::string(10, ' '));
    std::string shown;
    screen().pushAction([&] { shown = screen().text(5, 11, 22); });
    script(join({typed("abc"), {c.key}}));
    std::string text = "old";
    // Starts as the opposite of the expected value, so a dialog that leaves it untouched fails.
    bool cancelled = !c.cancelled;
    prompt.inputDialog(text, cancelled, 1, 15, 8);
    EXPECT_EQ(text, "abc") << std::hex << c.key;
    EXPECT_EQ(cancelled, c.cancelled) << std::hex << c.key;
    // The snapshot precedes the first key and shows underscores alone, although text holds "old":
    // the dialog opens with an empty field.
    EXPECT_EQ(shown, "Enter text : ________ ") << std::hex << c.key;
    // An empty save stack and a row of background dots show that the dialog has removed itself and
    // restored the screen.
    EXPECT_EQ(saveStack().count(), 0);
    EXPECT_EQ(screen().rowText(11), std::string(80, '.'));
  }
}

// Up and Down do not end the dialog as they end editLine. After "ab", Up returns to the start and
// c overwrites to "cb"; Down returns there again, Ins switches the mode, and d is inserted to give
// "dcb".
TEST_F(EntryFieldTest, UpAndDownKeepTheUserInTheFieldWithTheCursorAtItsStart) {
  Window prompt(3, 10, 1);
  prompt.addTopic("Count :       ");
  script(join({typed("ab"), {kbUp}, typed("c"), {kbDown, kbIns, kbUp}, typed("d"), {kbEnter}}));
  std::string text;
  bool cancelled = true;
  prompt.inputDialog(text, cancelled, 1, 10, 6);
  EXPECT_EQ(text, "dcb");  // overwritten at the start, then inserted there
  EXPECT_FALSE(cancelled);
  EXPECT_TRUE(prompt.edit().insertMode);  // the mode lasts for the window
}

TEST_F(EntryFieldTest, InitStartsEachWindowInOverwriteMode) {
  Window window(1, 1, 1);
  window.edit().insertMode = true;
  // A window can be initialised again after use, and the insert mode left from before must not
  // carry over.
  window.init(1, 1, 1);
  EXPECT_FALSE(window.edit().insertMode);
}

}  // namespace
}  // namespace ledgra
