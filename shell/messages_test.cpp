// The numbered messages, their box in colour and on a monochrome screen,
// and the status line's preview.
#include "shell/messages.h"

#include "shell/editor_test_support.h"
#include "shell/shell_screen.h"
#include "shell/shell_test_fixture.h"
#include "wind/screen.h"

namespace ledgra {
namespace {

using MessageTest = ShellTest;

// Result number 5 goes into every case, so the rows that end without it show that messages 1, 8
// and 11 ignore it. Numbers 0 and 13 lie just outside the valid range on either side.
TEST_F(MessageTest, TextsAndTheirResultNumbers) {
  const std::pair<int, std::string> cases[] = {
      {1, "Must specify INPUT A file name before doing MARK"},
      {2, "Input file not found 5"},
      {8, "Insufficient memory to run DOS command"},
      {9, "Error reading input file 5"},
      {11, "Directive file not found"},
      {12, "Error reading directive file 5"},
      {0, ""},
      {13, ""},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(messageText(n, 5), text) << n;
}

TEST_F(MessageTest, TheBoxIsWhiteOnRedOrBlackOnGreyInMonochrome) {
  for (const int mode : {3, 7}) {
    useConsole(mode, true);
    std::vector<std::string> rows;
    uint8_t attr = 0;
    // The callback is queued ahead of the keys, so it reads the screen while the box is still
    // open; once showMessage returns, the rows are back to dots.
    then([&] {
      rows = screen().utf8Region(7, 10, 60, 14);
      attr = screen().attrAt(10, 11);
    });
    screen().pushKey('x');  // only chirps
    screen().pushKey(kbPgDn);
    showMessage(kMsgDirectiveNotFound, 0);
    // In a text attribute the high digit is the background and the low one the foreground: 0x4F is
    // bright white on red, 0x70 black on light grey.
    EXPECT_EQ(attr, mode == 7 ? 0x70 : 0x4F) << mode;
    // The region starts at row 10, so rows[1] is row 11 with the text and rows[3] is row 13 with
    // the prompt, after one blank row.
    EXPECT_EQ(firstCells(rows[1], 30), " ║ Directive file not found ║.");
    EXPECT_EQ(firstCells(rows[3], 30), " ║     PgDn to continue     ║.");
    EXPECT_EQ(screen().bellCount(), 1);
    EXPECT_EQ(screen().utf8Row(11), std::string(80, '.'));  // closed again
  }
}

TEST_F(MessageTest, ASecondLineSaysWhatToDoAndEnterClosesTheBox) {
  std::vector<std::string> rows;
  then([&] { rows = screen().utf8Region(8, 10, 40, 15); });
  screen().pushKey(kbEnter);
  showMessage(kMsgInputNotFound, 0, "Name input A in Files first");
  // The longest line sets the width: the advice has 27 characters, and a space on each side makes
  // the 29 cells between the corners. The shorter first line is padded on the right, while the
  // prompt is centred.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "╓" + repeated("─", 29) + "╖..", "║ Input file not found 0      ║..",
                      "║ Name input A in Files first ║..", "║                             ║..",
                      "║      PgDn to continue       ║..", "╙" + repeated("─", 29) + "╜.."}));
  EXPECT_EQ(screen().utf8Row(11), std::string(80, '.'));  // closed by Enter
}

TEST_F(MessageTest, TheSecondLineFitsTheSituation) {
  dir().write("a.txt", "abc\r\n");
  // Ten bytes are not the size of a sort record, so loading this file in the last case must fail
  // with a reading error.
  dir().write("Ledgra.srt", std::string(10, '\0'));
  struct Case {
    const char* name;
    std::function<void()> script;
    std::string first;
    std::string second;
  };
  const auto nameA = [this](const std::string& name) {
    screen().pushKey(kbEnter);
    pick(screen(), 'A');
    pickLine(screen(), 2);
    typeLine(screen(), name);
  };
  // Each script only queues keys and callbacks; nothing happens until runTheShell plays them in
  // the loop below.
  const Case cases[] = {
      {"an editor before input A is named", [&] { openEditor(screen(), 'C', 'C'); }, "Input file not found 0",
       "Name input A in Files first"},
      {"the join editor before input B is named",
       [&] {
         nameA("a.txt");
         openEditor(screen(), 'J', 'J');
       },
       "Input file not found 0", "Name input B in Files first"},
      {"an input that cannot be opened", [&] { nameA("missing.txt"); }, "Input file not found 2",
       "Pick input A again in Files"},
      {"a directive file of another size",
       [&] {
         nameA("a.txt");
         openEditor(screen(), 'J', 'S');
         pick(screen(), 'L');
         screen().pushKey(kbEnter);
       },
       "Error reading directive file 100", "Load a directive file saved by this editor"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    c.script();
    // Column 10 is the first text cell, after the frame in column 8 and a space; rows 11 and 12
    // hold the message and its advice. The callback must be queued after the script, whose keys
    // open the box, and before the Esc that closes it.
    then([&] { lines = {screen().utf8Text(10, 11, static_cast<int>(c.first.size())),
                        screen().utf8Text(10, 12, static_cast<int>(c.second.size()))}; });
    screen().pushKey(kbEsc);
    screen().pushKeys({kbEsc, kbEsc});
    // The names are cleared at the end of each pass, because the next case may depend on input A
    // or B having no name.
    then([&] { clearAllNames(state()); });
    quitShell(screen());
    shell().quit = false;
    runTheShell();
    EXPECT_EQ(lines, (std::vector<std::string>{c.first, c.second})) << c.name;
  }
}

TEST_F(MessageTest, ALongTextIsWrappedToFitTheBox) {
  const std::string name(200, 'n');
  const auto lines = wrapForMessageBox("File name too long for a directive file: " + name, 64);
  ASSERT_EQ(lines.size(), 4u);
  // The words before the name take 41 characters, which leaves 23 of the 64 for the name. The
  // whole text has 241 characters, so it fills three lines and puts 49 characters on a fourth.
  EXPECT_EQ(lines[0], "File name too long for a directive file: " + std::string(23, 'n'));
  const auto many = wrapForMessageBox(std::string(64 * 20, 'x'), 64);
  // Twenty full lines shrink to twelve: the first six, the dots at index 6, and the last five.
  ASSERT_EQ(many.size(), 12u);
  EXPECT_EQ(many[6], "...");
}

TEST_F(MessageTest, ControlBytesInTheBoxAreShownVisibly) {
  std::string row;
  then([&] { row = screen().text(10, 11, 30); });
  screen().pushKey(kbPgDn);
  showMessageBox({"name\x1b]0;x\a.txt"});
  // Each control byte grows to four characters, so the name takes 20 cells and the space and frame
  // two more. The text is read in the screen's own code page, where 0xBA is the double vertical
  // line.
  EXPECT_EQ(row.substr(0, 22), "name\\x1b]0;x\\x07.txt \xBA");
  // Wrapped after escaping, so that the longer text still fits the box.
  const auto lines = wrapForMessageBox(std::string(60, 'n') + "\x1b", 64);
  EXPECT_EQ(lines, (std::vector<std::string>{std::string(60, 'n') + "\\x1b"}));
  // 62 characters and a four-character escape make 66, so the cut at 64 falls inside the escape
  // and carries "1b" to the next line.
  EXPECT_EQ(wrapForMessageBox(std::string(62, 'n') + "\x1b", 64),
            (std::vector<std::string>{std::string(62, 'n') + "\\x", "1b"}));
}

TEST_F(MessageTest, TheStatusLineShowsTheLastSeventyCharactersOfThePreview) {
  ShellState state;
  std::string preview;
  // The characters repeat only after 90 steps, so a 70-character piece taken from the wrong place
  // in the preview would not match.
  for (int i = 1; i <= 100; ++i) preview += static_cast<char>('!' + i % 90);
  const ColorSet colors = colorDefaults();
  for (const auto& [text, shown] : std::vector<std::pair<std::string, std::string>>{
           {preview, preview.substr(30)}, {"efg-", "efg-"}, {"", ""}}) {
    state.previewLine = text;
    showStatusLine(state, colors, StatusMode::kPreview);
    // The label takes 9 cells and the preview with its padding 71, which fills the 80-column row.
    // The long preview comes first, so the shorter ones also prove that its remains are wiped.
    EXPECT_EQ(screen().utf8Row(25), ("Sample : " + shown).append(71 - shown.size(), ' '));
  }
  state.lastCommand = "ZvTU2 Ledgra.tu";
  showStatusLine(state, colors, StatusMode::kLastCommand);
  EXPECT_EQ(screen().utf8Text(1, 25, 30), "Last cmd : ZvTU2 Ledgra.tu    ");
  // Column 40 lies beyond the 26 characters of text, so this checks the colour of the blank
  // remainder.
  EXPECT_EQ(screen().attrAt(40, 25), makeAttr(colors.textFg, colors.textBg));
}

}  // namespace
}  // namespace ledgra
