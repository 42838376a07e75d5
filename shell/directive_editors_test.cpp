// What the column-sum, count-multiples, delete-multiples, comma-delimited
// and fixed-field editors share, checked for each of them: the directive
// file they save under its default or numbered name, the tool they run on
// it, input A required, the entry limit and names too long for a record.
#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "platform/shell_quote.h"
#include "shell/shell_test_fixture.h"
#include "tools/frame/tool_catalogue.h"

namespace ledgra {
namespace {

struct FileNames {
  std::string input;
  std::string output;
  bool operator==(const FileNames&) const = default;
};

// Each instance has the same signature whatever its record type, so the table can hold the
// decoders side by side.
template <class Record>
FileNames namesIn(const std::string& bytes) {
  const RecordBytes raw(bytes.begin(), bytes.end());
  const Record record = Record::decode(RecordReader(raw));
  return {record.inputFile, record.outputFile};
}

// Fifty copies of one entry fill the record to its limit, so the next Add or Insert must be
// refused.
template <class Record, class Entry>
RecordBytes fullRecord(const Entry& entry) {
  Record record;
  record.fields.assign(50, entry);
  return record.encode();
}

// One row of the table: the keys that reach the editor, and the file, size, command and extension
// its runs must show.
struct DirectiveEditor {
  const char* name;
  char title;    // first letter on the bar
  char item;     // first letter in the pull-down
  char runItem;  // first letter of the item that runs the tool
  std::string defaultName;
  size_t size;
  std::string commandWord;
  std::string batchExt;
  std::function<FileNames(const std::string&)> names;
};

// The entry-limit test takes the first four rows by index, so their order matters. The fixed-field
// editor is run with 'R', not 'E'.
const DirectiveEditor kEditors[] = {
    {"sum", 'C', 'S', 'E', "Ledgra.sum", SumRecord::kSize, "ZvSum2", ".SU", namesIn<SumRecord>},
    {"count", 'M', 'C', 'E', "Ledgra.cnt", CountMultiplesRecord::kSize, "ZvCntM2", ".CM",
     namesIn<CountMultiplesRecord>},
    {"delete", 'M', 'D', 'E', "Ledgra.del", DeleteMultiplesRecord::kSize, "ZvDelM2", ".DM",
     namesIn<DeleteMultiplesRecord>},
    {"csv", 'U', 'C', 'E', "Ledgra.csv", CsvRecord::kSize, "ZvCsv", ".CV", namesIn<CsvRecord>},
    {"fix", 'U', 'F', 'R', "Ledgra.fix", FixRecord::kSize, "ZvFix", ".FX", namesIn<FixRecord>},
};

class DirectiveEditorsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    dir().write("a.txt", "A1 12 x\r\nB2 30 y\r\n");
  }
  void withInputA() {
    then([this] { setFileName(shell(), FileKind::kInputA, here("a.txt")); });
  }
  // Runs the shell once more on the keys scripted since the last run.
  void runAgain() {
    // The quit keys end this run's script; the flag is cleared because a run before may have set
    // it. The check for leftover keys catches a script out of step before it spills into the next
    // run.
    quitShell(screen());
    shell().quit = false;
    runTheShell();
    EXPECT_EQ(screen().scriptLeft(), 0u);
  }
  std::string toolLine(const std::string& word, const std::string& directive) {
    // Both parts are quoted separately, so paths that need it become one word each.
    return quoteForShell(std::string(LEDGRA_BIN_DIR) + "/" + word) + " " + quoteForShell(directive);
  }
};

TEST_F(DirectiveEditorsTest, EachSavesItsDefaultOrNumberedFileAndRunsItsTool) {
  std::filesystem::create_directory(here("jobs"));
  for (const auto& e : kEditors) {
    // Commands and batch file are cleared, so each editor is judged on its own two runs.
    host.commandLines.clear();
    std::filesystem::remove(here("jobs/daily.BAT"));
    withInputA();
    then([this] { setFileName(shell(), FileKind::kOutput, "out.txt"); });
    openBarItem(screen(), e.title, e.item);
    pick(screen(), e.runItem);
    screen().pushKey('x');
    std::string firstSaved;
    // Read at this point, because the second run takes the default file away.
    then([&] { firstSaved = dir().read(e.defaultName); });
    // Set after the first run, which must save under the default name; the second run is then
    // written to the batch file.
    then([this] { setFileName(shell(), FileKind::kBatch, here("jobs/daily.txt")); });
    openBarItem(screen(), e.title, e.item);
    pick(screen(), e.runItem);
    screen().pushKey('x');
    runAgain();

    // The extension differs for each editor, so the number is 1 in every pass, for example
    // daily.SU1 and then daily.CM1.
    const std::string numbered = here("jobs/daily" + e.batchExt + "1");
    const FileNames expectedNames{here("a.txt"), "out.txt"};
    EXPECT_EQ(host.commandLines,
              (std::vector<std::string>{toolLine(e.commandWord, e.defaultName), toolLine(e.commandWord, numbered)}))
        << e.name;
    EXPECT_EQ(firstSaved.size(), e.size) << e.name;
    EXPECT_EQ(e.names(firstSaved), expectedNames) << e.name;
    const std::string numberedSaved = testing::readFile(numbered);
    EXPECT_EQ(numberedSaved.size(), e.size) << e.name;
    EXPECT_EQ(e.names(numberedSaved), expectedNames) << e.name;
    EXPECT_FALSE(dir().exists(e.defaultName)) << e.name << ": moved to the numbered name";
    // The batch file shows each run as options in a comment before it.
    const auto tool = std::find_if(toolCatalogue().begin(), toolCatalogue().end(),
                                   [&](const ToolInfo& row) { return row.commandWord == e.commandWord; });
    // The comment line names the program and the command line the command word, which can differ,
    // so the first is looked up by the second.
    const std::string program(tool->program);
    EXPECT_EQ(dir().read("jobs/daily.BAT"), newBatchHeader() + "# " + program + " --input " + here("a.txt") + " --output out.txt\n" +
                                                toolLine(e.commandWord, numbered) + "\n")
        << e.name;
  }
}

TEST_F(DirectiveEditorsTest, WithoutInputAEachIsMessageTwo) {
  struct Case {
    const char* name;
    std::function<void()> open;
  };
  std::vector<Case> cases;
  // The captured reference is to an element of the static table, not to a loop copy, so it holds
  // when the case runs later.
  for (const auto& e : kEditors) cases.push_back({e.name, [this, &e] { openBarItem(screen(), e.title, e.item); }});
  // Combine is not in the table, so it is added here with its own way in.
  cases.push_back({"combine", [this] { openCombineLines(screen()); }});
  for (const auto& c : cases) {
    std::string message;
    c.open();
    then([&] { message = screen().text(10, 11, 22); });
    // Closing the message leads back to the bar, as no menu was opened, so the quit keys can
    // follow directly.
    screen().pushKey(kbPgDn);
    runAgain();
    EXPECT_EQ(message, "Input file not found 0") << c.name;
  }
  EXPECT_TRUE(host.commandLines.empty());
}

TEST_F(DirectiveEditorsTest, AFiftyFirstEntryIsRefusedOnAddAndInsert) {
  struct Case {
    const DirectiveEditor& editor;
    RecordBytes full;
    std::function<size_t()> count;
  };
  const Case cases[] = {
      {kEditors[0], fullRecord<SumRecord>(SumField::integerSum(1, 2)), [this] { return shell().sumRecord.fields.size(); }},
      {kEditors[1], fullRecord<CountMultiplesRecord>(ColumnRange{1, 2}),
       [this] { return shell().countMultiplesRecord.fields.size(); }},
      {kEditors[2], fullRecord<DeleteMultiplesRecord>(ColumnRange{1, 2}),
       [this] { return shell().deleteMultiplesRecord.fields.size(); }},
      {kEditors[3], fullRecord<CsvRecord>(CsvField{1, 2, kCsvAlpha}), [this] { return shell().csvRecord.fields.size(); }},
  };
  for (const auto& c : cases) {
    // The full file goes under the default name and is loaded, which spares the script fifty
    // additions.
    dir().write(c.editor.defaultName, c.full);
    withInputA();
    std::vector<std::string> messages;
    auto noteMessage = [&] { then([&] { messages.push_back(screen().text(10, 11, 18)); }); };
    openBarItem(screen(), c.editor.title, c.editor.item);
    loadFirstDirective(screen());
    pick(screen(), 'A');
    noteMessage();
    screen().pushKey(kbPgDn);
    // The refusal comes before a position is asked, so no line is picked here.
    pick(screen(), 'I');
    noteMessage();
    screen().pushKeys({kbPgDn, kbEsc});
    runAgain();
    EXPECT_EQ(messages, (std::vector<std::string>{"At most 50 entries", "At most 50 entries"})) << c.editor.name;
    EXPECT_EQ(c.count(), 50u) << c.editor.name;
  }
}

TEST_F(DirectiveEditorsTest, ANameTooLongForTheRecordKeepsTheEditorAndRunsNothing) {
  std::string tooLong = "/";
  // 1 + 90 + 4 = 95 characters, more than the records hold for a name.
  tooLong.append(90, 'o').append(".txt");
  for (const auto& e : kEditors) {
    withInputA();
    then([&] { setFileName(shell(), FileKind::kOutput, tooLong); });
    std::string message;
    openBarItem(screen(), e.title, e.item);
    pick(screen(), e.runItem);
    // The text before the name has 41 characters, so 64 cells show the slash and 22 letters.
    then([&] { message = screen().text(10, 11, 64); });
    screen().pushKeys({kbPgDn, kbEsc});  // the Esc leaves the editor
    runAgain();
    EXPECT_EQ(message, "File name too long for a directive file: /" + std::string(22, 'o')) << e.name;
    // The refusal comes before the default file is written, so none is left behind.
    EXPECT_FALSE(dir().exists(e.defaultName)) << e.name;
  }
  EXPECT_TRUE(host.commandLines.empty());
}

}  // namespace
}  // namespace ledgra
