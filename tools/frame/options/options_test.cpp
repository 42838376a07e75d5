/*
 * Checks the value readers and writers on their own, then the tools' option tables through
 * toolInfo(id).commandLine(), and last the option files and the printed command lines. The table
 * tests parse argument lists into record bytes and decode them with the tool's record type, or
 * compare the exact error line. Arguments are given as a shell hands them over, already split and
 * unquoted.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tools/frame/options/command_line.h"
#include "tools/frame/records/cut_record.h"
#include "tools/frame/records/find_record.h"
#include "tools/frame/records/join_record.h"
#include "tools/frame/tool_catalogue.h"

namespace ledgra {
namespace {

TEST(ColumnRangeText, ReadsBothFormsAndRefusesTheRest) {
  struct Case {
    const char* text;
    int start;
    int length;
  };
  // The last case ends at column 454: only start and length have to fit a byte, and 454 - 200 + 1
  // is 255.
  for (const Case c :
       {Case{"5-7", 5, 3}, {"5+3", 5, 3}, {"1-1", 1, 1}, {"0+0", 0, 0}, {"255+255", 255, 255}, {"200-454", 200, 255}}) {
    const ColumnRange range = readColumnRange(c.text);
    EXPECT_EQ(range.start, c.start) << c.text;
    EXPECT_EQ(range.length, c.length) << c.text;
  }
  // The reasons differ: no separator after the first character ("5", "-5"), a missing or broken
  // number ("5-", "5-7x"), a dash range that starts at 0 or ends before its start ("0-3", "7-5"),
  // a doubled plus, or a start or length above 255 ("256+1", "1-300").
  for (const char* bad : {"", "5", "a-b", "7-5", "0-3", "5-", "-5", "256+1", "1+256", "1-300", "5--7", "5++3", "5-7x"})
    EXPECT_THROW(readColumnRange(bad), OptionError) << bad;
  // Signed 16-bit ranges, as the join keys hold them.
  const RangeNumbers negative = readRangeNumbers("-5+-3", INT16_MIN, INT16_MAX);
  // The search for the separator skips the first character, so the plus splits the text and each
  // side keeps its own minus.
  EXPECT_EQ(negative.start, -5);
  EXPECT_EQ(negative.length, -3);
  EXPECT_EQ(writeRange(5, 3), "5-7");
  EXPECT_EQ(writeRange(0, 3), "0+3");
  EXPECT_EQ(writeRange(5, 0), "5+0");
  EXPECT_EQ(writeRange(-5, -3), "-5+-3");
}

TEST(FileNameText, DashIsTheStandardStreamAndAFileNamedDashTakesABackslash) {
  struct Case {
    std::string name;
    std::string written;
  };
  // Each pair is checked in both directions with "" as the standard name, which is why the empty
  // name is written "-". A lone backslash has no dash after it and stays unchanged.
  for (const Case& c :
       {Case{"", "-"}, {"-", "\\-"}, {"\\-", "\\\\-"}, {"a-", "a-"}, {"\\", "\\"}, {"x.txt", "x.txt"}}) {
    EXPECT_EQ(writeFileName(c.name, ""), c.written) << c.name;
    EXPECT_EQ(readFileName(c.written, ""), c.name) << c.written;
  }
  EXPECT_EQ(writeFileName("/dev/stdin", "/dev/stdin"), "-");
  // Under another standard name the empty name has no special form.
  EXPECT_EQ(writeFileName("", "/dev/stdin"), "");
  EXPECT_EQ(readFileName("-", "/dev/stdin"), "/dev/stdin");
}

// Gives the text of the OptionError, or a marker that matches no expected message. Other
// exceptions are not caught here and fail the calling test.
std::string errorOf(ToolId id, std::vector<std::string> arguments) {
  try {
    toolInfo(id).commandLine()->parse(arguments);
  } catch (const OptionError& error) {
    return error.what();
  }
  return "(no error)";
}

// parseOptions puts the option's name and a colon before what a row's apply threw, while the
// errors of walkOptions stand as they are. Both kinds are compared as whole strings.
TEST(ToolOptions, AWrongOptionOrValueIsNamedInOneLine) {
  struct Case {
    ToolId tool;
    std::vector<std::string> arguments;
    std::string message;
  };
  // Several cases sit one past a limit: 41 characters for 40, 80 for 79, a fourth title for 3, a
  // count of 51 for 50.
  const std::vector<Case> cases = {
      {ToolId::cut, {"--bogus"}, "unknown option --bogus"},
      {ToolId::cut, {"stray"}, "unexpected argument 'stray' (options start with -)"},
      {ToolId::cut, {"--columns"}, "--columns needs RANGE"},
      {ToolId::cut, {"--columns", "x"}, "--columns: bad column range 'x' (write START-END or START+LENGTH)"},
      {ToolId::cut,
       {"--text", std::string(41, 'a')},
       "--text: '" + std::string(41, 'a') + "' is longer than 40 characters"},
      {ToolId::cut,
       {"--input", std::string(80, 'n')},
       "--input: '" + std::string(80, 'n') + "' is longer than 79 characters"},
      {ToolId::find,
       {"--where", "1-3", "LIKE", "x"},
       "--where: unknown operator 'LIKE' (EQ, NE, LT, LE, GT, GE or IN)"},
      {ToolId::find, {"--where", "1-3", "EQ"}, "--where needs RANGE OP TEXT"},
      {ToolId::find, {"--ignore-case=yes"}, "--ignore-case takes no value"},
      {ToolId::sum, {"--start-total", "5"}, "--start-total: comes after --integer or --real"},
      {ToolId::sum, {"--real", "1-5", "--start-total", "1e39"}, "--start-total: 1e39 is beyond the largest real total"},
      {ToolId::sum, {"--integer", "1-5", "--start-total", "2.5"}, "--start-total: '2.5' is not a whole number"},
      {ToolId::join, {"--method", "many"}, "--method: unknown method 'many' (position, many-to-one or many-to-many)"},
      {ToolId::report, {"--heading", "x"}, "--heading: comes after --field"},
      {ToolId::report,
       {"--title", "1", "--title", "2", "--title", "3", "--title", "4"},
       "--title: at most 3 may be given"},
      {ToolId::report, {"--page-length", "40000"}, "--page-length: 40000 is outside -32768 to 32767"},
      {ToolId::calc, {"--field-count", "51"}, "--field-count: 51 is outside 0 to 50"},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.tool, c.arguments), c.message);
  std::vector<std::string> fiftyOne;
  // The option is given by its short name, yet the error shows "--key", since parseOptions takes
  // the name from the row's doc.
  for (int i = 0; i < 51; ++i) fiftyOne.insert(fiftyOne.end(), {"-k", "1-2"});
  EXPECT_EQ(errorOf(ToolId::sort, fiftyOne), "--key: at most 50 may be given");
}

TEST(ToolOptions, OptionsFillTheRecordAsTheShellWould) {
  // Mixes a short name, a value joined by "=", operators in lower case and an empty text that
  // still counts as a value. "--condition" takes connective and operator as plain numbers.
  const RecordBytes bytes =
      toolInfo(ToolId::find).commandLine()->parse(std::vector<std::string>{"-i",          "-",     "--output=out.txt",
                                                                           "--where",     "5-7",   "eq",
                                                                           "abc",         "--and", "1+2",
                                                                           "IN",          "x",     "--or",
                                                                           "9-9",         "ne",    "",
                                                                           "--condition", "7",     "3-4",
                                                                           "9",           "v",     "--ignore-case"});
  const FindRecord record = FindRecord::decode(RecordReader(bytes));
  EXPECT_EQ(record.inputFile, "");
  EXPECT_EQ(record.outputFile, "out.txt");
  EXPECT_TRUE(record.ignoreCase);
  ASSERT_EQ(record.conditions.size(), 4u);
  const auto is = [](const FindCondition& c, int connective, int op, int start, int length, const char* value) {
    return c.connective == connective && c.operatorCode == op && c.start == start && c.length == length &&
           c.value == value;
  };
  EXPECT_TRUE(is(record.conditions[0], kConnectiveFirst, kOperatorEqual, 5, 3, "abc"));
  EXPECT_TRUE(is(record.conditions[1], kConnectiveAnd, kOperatorIn, 1, 2, "x"));
  EXPECT_TRUE(is(record.conditions[2], kConnectiveOr, kOperatorNotEqual, 9, 1, ""));
  // The codes 7 and 9 reach the record as given, and "3-4" becomes start 3 and length 2.
  EXPECT_TRUE(is(record.conditions[3], 7, 9, 3, 2, "v"));

  const JoinRecord join = JoinRecord::decode(
      RecordReader(toolInfo(ToolId::join)
                       .commandLine()
                       ->parse(std::vector<std::string>{"--key", "8-12", "--key-b", "1+5", "-m", "many-to-many"})));
  EXPECT_EQ(join.keyStartA, 8);
  EXPECT_EQ(join.keyLengthA, 5);
  EXPECT_EQ(join.keyStartB, 1);
  EXPECT_EQ(join.keyLengthB, 5);
  EXPECT_EQ(join.joinMethod, JoinRecord::kManyToMany);
}

TEST(ToolOptions, SettingsBeyondTheRecordComeBesideItAndNameTheOptionsThatGaveThem) {
  const ToolCommandLine& find = *toolInfo(ToolId::find).commandLine();
  const ParsedOptions numeric = find.parseOptions(std::vector<std::string>{
      "--where", "1-2", "EQ", "x", "--or", "3+4", "num-gt", "1.5", "--and", "5-5", "NUM-NE", "0"});
  // The record holds the byte operators; the settings say which compare numbers.
  EXPECT_EQ(numeric.record, find.parse(std::vector<std::string>{"--where", "1-2", "EQ", "x", "--or", "3+4", "GT", "1.5",
                                                                "--and", "5-5", "NE", "0"}));
  // Indexes count from 0: these are the second and third conditions, the two given with NUM
  // operators.
  EXPECT_EQ(numeric.settings.find.numericConditions, (std::vector<size_t>{1, 2}));
  // The words stay as typed, "3+4" and "num-gt", whereas the command line printed below is rebuilt
  // from the record and shows "3-6" and GT.
  EXPECT_EQ(numeric.beyondRecord, (std::vector<std::string>{"--or 3+4 num-gt 1.5", "--and 5-5 NUM-NE 0"}));
  // A record read back has no numeric condition, so --print writes the byte ones.
  EXPECT_EQ(writeCommandLine("ZvFind", find.write(numeric.record)),
            "ZvFind --input - --output - --where 1-2 EQ x --or 3-6 GT 1.5 --and 5-5 NE 0");

  const ToolCommandLine& sum = *toolInfo(ToolId::sum).commandLine();
  const ParsedOptions defaults = sum.parseOptions(std::vector<std::string>{"--real", "1-5", "--decimals", "2"});
  // Here 2 is already the default, so "--decimals 2" is not listed: parseOptions compares the
  // settings before and after each option and notes only a change.
  EXPECT_EQ(defaults.settings, ToolSettings{});
  EXPECT_TRUE(defaults.beyondRecord.empty());
  const ParsedOptions ledger =
      sum.parseOptions(std::vector<std::string>{"--decimals", "0", "--real", "1-5", "--ledger-numbers"});
  EXPECT_EQ(ledger.settings.sum, (SumSettings{.decimals = 0, .ledgerNumbers = true}));
  // The decimals and the ledger numbers leave the record bytes as they were, so these settings
  // reach the caller only beside the record.
  EXPECT_EQ(ledger.record, defaults.record);
  EXPECT_EQ(ledger.beyondRecord, (std::vector<std::string>{"--decimals 0", "--ledger-numbers"}));

  const ParsedOptions calc =
      toolInfo(ToolId::calc).commandLine()->parseOptions(std::vector<std::string>{"--decimals", "7"});
  EXPECT_EQ(calc.settings.calc.decimals, 7);
  EXPECT_EQ(calc.settings.sum, SumSettings{});
}

TEST(OptionFiles, ReadOneOptionALineWithCommentsAndThePrintedForm) {
  const std::string name = ::testing::TempDir() + "ledgra_options.txt";
  // The temporary stream closes at the end of the statement, so the text is written before
  // expandOptionFiles opens the file. The file mixes the printed form, with its program name and
  // trailing backslashes, with a comment, an empty line, both kinds of quotes and a CRLF line end.
  std::ofstream(name) << "ZvTU \\\n"
                         "  # the names\n"
                         "\n"
                         "  --input 'my file.txt' \\\n"
                         "  --text \"a \\\"b\\\"\"   \r\n"
                         "  --columns 1-5\n";
  const std::vector<std::string> arguments = {"-o", "x", "@" + name, "-c", "2+2"};
  // The words of the file take the place of the @ argument, so the options before and after it
  // keep their order.
  EXPECT_EQ(expandOptionFiles(arguments, "ZvTU"),
            (std::vector<std::string>{"-o", "x", "--input", "my file.txt", "--text", "a \"b\"", "--columns", "1-5",
                                      "-c", "2+2"}));
  std::ofstream(name) << "--text 'open\n";
  EXPECT_THROW(expandOptionFiles(std::vector<std::string>{"@" + name}, "ZvTU"), OptionError);
  EXPECT_THROW(expandOptionFiles(std::vector<std::string>{"@/nonexistent/options"}, "ZvTU"), OptionError);
}

TEST(OptionFiles, TheOneLineFormShowsControlCharactersAsQuestionMarks) {
  const WrittenOptions options = {{"--text", {"a\nb"}}, {"--columns", {"1-5"}}};
  // The one-line form gives up the exact value to stay on one line; the form below it keeps the
  // newline inside the quotes.
  EXPECT_EQ(writeCommandLine("ZvTU", options), "ZvTU --text 'a?b' --columns 1-5");
  EXPECT_EQ(writeCommandLines("ZvTU", options), "ZvTU \\\n  --text 'a\nb' \\\n  --columns 1-5\n");
}

}  // namespace
}  // namespace ledgra
