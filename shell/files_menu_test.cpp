// Naming the files through the file picker: typed names, picked names,
// leaving the list, and the picker's own failures.
#include "shell/files_menu.h"

#include "shell/editor_test_support.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

using FilesMenuTest = ShellTest;

// From the bar with "Files" current: the item by its first letter, then
// "! Enter Name" in the picker and the name typed.
void typeNameFor(HeadlessConsole& screen, char item, const std::string& name) {
  // This only queues keys; they are played by runTheShell, so several calls in a row script one
  // session.
  screen.pushKey(kbEnter);
  pick(screen, item);
  pickLine(screen, 2);
  screen.pushText(name);
  screen.pushKey(kbEnter);
}

TEST_F(FilesMenuTest, ATypedNameIsKeptAsTypedAndOpensInputA) {
  dir().write("Data File.txt", "first line\r\nsecond\r\n");
  std::string picker;
  std::string box;
  screen().pushKey(kbEnter);
  pick(screen(), 'A');
  // Read while the picker is still up: row 4 is its top border with the title, row 6 its second
  // line.
  then([&] { picker = screen().utf8Text(8, 4, 30) + "|" + screen().utf8Text(8, 6, 30); });
  pickLine(screen(), 2);
  screen().pushText("Data File.txt");
  screen().pushKey(kbEnter);
  then([&] { box = screen().utf8Text(3, 18, 30); });
  quitShell(screen());
  runTheShell();
  // 17 screen cells, not bytes: each border character takes three bytes in UTF-8.
  EXPECT_EQ(firstCells(picker, 17), "╓── Pick input A ");
  EXPECT_NE(picker.find("! Enter Name"), std::string::npos);
  EXPECT_EQ(state().fileNameA, "Data File.txt");
  EXPECT_TRUE(state().inputAOpen);
  EXPECT_EQ(state().sampleA, "first line");
  EXPECT_EQ(firstCells(box, 28), "║  File A : Data File.txt  ║");
}

TEST_F(FilesMenuTest, APickedFileGivesItsFullNameAndEscClosesInputA) {
  dir().write("a.txt", "abcdefgh\r\n");
  std::string nameAfterPick;
  screen().pushKey(kbEnter);
  pick(screen(), 'A');
  pickLine(screen(), 4);  // "! Chg Drive", "! Enter Name", "../", "a.txt"
  // Noted before the second visit to the picker, because the Esc there clears the name.
  then([&] { nameAfterPick = state().fileNameA; });
  screen().pushKey(kbEnter);
  pick(screen(), 'A');
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(nameAfterPick, here("a.txt"));
  EXPECT_FALSE(state().inputAOpen);
  EXPECT_EQ(state().fileNameA, "");
}

TEST_F(FilesMenuTest, AFileThatCannotBeOpenedIsMessageTwoAndKeepsTheOldName) {
  dir().write("a.txt", "abcdefgh\r\n");
  std::string message;
  typeNameFor(screen(), 'A', "a.txt");
  typeNameFor(screen(), 'A', "missing.txt");
  then([&] { message = screen().utf8Text(10, 11, 22); });
  screen().pushKey(kbPgDn);
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(message, "Input file not found 2");
  // The failed open does not store the typed name, but it does close the file that was open: the
  // old name stays while the flag is false.
  EXPECT_EQ(state().fileNameA, "a.txt");
  EXPECT_FALSE(state().inputAOpen);
  EXPECT_EQ(state().lastIoError, 2);
}

TEST_F(FilesMenuTest, AnEmptyFileOpensWithAnEmptySample) {
  dir().write("empty.txt", "");
  typeNameFor(screen(), 'A', "empty.txt");
  // The same file is open as both inputs at once, each with its own reader and sample.
  typeNameFor(screen(), 'B', "empty.txt");
  quitShell(screen());
  // Set after the script is queued but before it runs: a stale sample that opening the empty file
  // has to replace.
  state().sampleA = "old";
  runTheShell();
  EXPECT_TRUE(state().inputAOpen && state().inputBOpen);
  EXPECT_EQ(state().sampleA, "");
  EXPECT_EQ(state().fileNameB, "empty.txt");
}

TEST_F(FilesMenuTest, TheOutputNameIsTakenAsTyped) {
  // No file of this name exists and none is needed, as the output name is only stored.
  typeNameFor(screen(), 'O', "Out.Txt");
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(state().outputName, "Out.Txt");
}

TEST_F(FilesMenuTest, BatchFilesAreExtendedAndASecondOneClosesTheFirst) {
  // The final \x1A is the DOS end-of-file mark. Appended lines have to take its place, so the text
  // expected below no longer has it.
  dir().write("daily.BAT", "echo earlier\r\n\x1A");
  dir().write("a.txt", "abcdefgh\r\n");
  typeNameFor(screen(), 'A', "a.txt");
  typeNameFor(screen(), 'D', "daily.txt");
  then([&] { EXPECT_EQ(state().batchName, "daily.BAT"); });
  screen().pushKey(kbEnter);
  pick(screen(), 'V');
  screen().pushKey('x');
  typeNameFor(screen(), 'D', "weekly");
  screen().pushKey(kbEnter);
  pick(screen(), 'V');
  screen().pushKey('x');
  // Leaving the list clears the batch file.
  screen().pushKey(kbEnter);
  pick(screen(), 'D');
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  const std::string view = std::string(LEDGRA_BIN_DIR) + "/ZvView a.txt\n";
  // Each view is recorded in the batch file that was current when it ran, so both files hold the
  // command once. This one existed before and gets no header.
  EXPECT_EQ(dir().read("daily.BAT"), "echo earlier\r\n" + view);
  EXPECT_EQ(dir().read("weekly.BAT"), newBatchHeader() + view);  // new, so with the header
  EXPECT_EQ(state().batchName, "");
  EXPECT_FALSE(state().batchOpen);
}

TEST_F(FilesMenuTest, TooManyFilesForThePickerIsMessageFourAndChangesNothing) {
  dir().write("a.txt", "abcdefgh\r\n");
  std::string message;
  typeNameFor(screen(), 'A', "a.txt");
  then([&] {
    // The files are made only after a.txt has been named; there from the start, they would already
    // have stopped that first pick.
    for (int i = 0; i < 300; ++i) {
      std::string name = "f";
      name += std::to_string(i);
      dir().write(name, "");
    }
  });
  screen().pushKey(kbEnter);
  pick(screen(), 'A');
  then([&] { message = screen().utf8Text(10, 11, 32); });
  screen().pushKey(kbPgDn);
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(message, "Too many files to sort directory");
  // Unlike Esc, which gives an empty name, the failed picker gives none, so setFileName is not
  // reached and input A stays open.
  EXPECT_EQ(state().fileNameA, "a.txt");
  EXPECT_TRUE(state().inputAOpen);
}

}  // namespace
}  // namespace ledgra
