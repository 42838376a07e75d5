// Every directive tool run from options gives the bytes of the run from the
// equivalent binary directive file, files and standard streams alike.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/program_runner.h"
#include "tools/frame/records/calc_record.h"
#include "tools/frame/records/count_multiples_record.h"
#include "tools/frame/records/csv_record.h"
#include "tools/frame/records/cut_record.h"
#include "tools/frame/records/delete_multiples_record.h"
#include "tools/frame/records/find_record.h"
#include "tools/frame/records/fix_record.h"
#include "tools/frame/records/join_record.h"
#include "tools/frame/records/report_record.h"
#include "tools/frame/records/sort_record.h"
#include "tools/frame/records/sum_record.h"
#include "tools/frame/tool_catalogue.h"

namespace ledgra {
namespace {

using testing::programPath;
using testing::runProgram;
using testing::RunResult;
using testing::TempDir;

// One run of a tool two ways: the options (without the files) and the
// record they stand for, built with the record's own fields, for given
// input and output names.
struct OptionRun {
  ToolId tool;
  // The -i and -o options are left out because each test adds its own, file names in one and "-"
  // in another.
  std::vector<std::string> options;
  // A function of the two names, not finished bytes, since the names are part of the record and
  // differ from test to test.
  std::function<RecordBytes(const std::string& input, const std::string& output)> record;
  // Cases that need other data name their own file; the fixture has to provide it.
  std::string inputFile = "orders.txt";
};

// Positions are a start and a length, where the options may give a range: 23-26 is start 23,
// length 4.
FindCondition condition(uint8_t connective, uint8_t start, uint8_t length, uint8_t op, std::string value) {
  FindCondition c;
  c.connective = connective;
  c.start = start;
  c.length = length;
  c.operatorCode = op;
  c.value = std::move(value);
  return c;
}

// Sets the start total as the raw bytes the record holds and returns the changed copy. For an
// integer the first four bytes carry the value, lowest first: -7 is 0xFFFFFFF9, so F9 comes first,
// and the last two bytes stay 0.
SumField withTotal(SumField field, std::array<uint8_t, 6> total) {
  field.total = total;
  return field;
}

// Built on the first call and shared from then on. The cut case has to stay first, because two
// tests below take it as optionRuns()[0].
const std::vector<OptionRun>& optionRuns() {
  static const std::vector<OptionRun> runs = {
      {ToolId::cut,
       {"-c", "1-5", "--text", " | ", "--columns", "7+20"},
       [](auto in, auto out) {
         // "7+20" is a start and a length, so it stands for the same field as 7-26.
         return CutRecord{in, out, {FieldSpec::columns(1, 5), FieldSpec::text(" | "), FieldSpec::columns(7, 20)}}
             .encode();
       },
       "customers.txt"},
      {ToolId::find,
       {"--where", "23-26", "EQ", "a200", "--or", "27-32", "GT", "    30", "--ignore-case"},
       [](auto in, auto out) {
         // The flag for --ignore-case is true here and false in the next case. The first condition
         // has a connective of its own, as no --and or --or comes before it.
         FindRecord r{in,
                      out,
                      true,
                      {condition(kConnectiveFirst, 23, 4, kOperatorEqual, "a200"),
                       condition(kConnectiveOr, 27, 6, kOperatorGreater, "    30")}};
         return r.encode();
       }},
      {ToolId::find,
       {"-w", "8-12", "EQ", "01001", "--and", "23+1", "NE", "B"},
       [](auto in, auto out) {
         // "23+1" and a field of length 1 name the same single column.
         FindRecord r{in,
                      out,
                      false,
                      {condition(kConnectiveFirst, 8, 5, kOperatorEqual, "01001"),
                       condition(kConnectiveAnd, 23, 1, kOperatorNotEqual, "B")}};
         return r.encode();
       }},
      {ToolId::sum,
       {"--integer", "27-32", "--start-total", "-7", "--real", "33-42", "--start-total", "0.5"},
       [](auto in, auto out) {
         // -7 as a little-endian 32-bit integer; 0.5 as a 6-byte real.
         return SumRecord{in,
                          out,
                          {withTotal(SumField::integerSum(27, 6), {0xF9, 0xFF, 0xFF, 0xFF, 0, 0}),
                           withTotal(SumField::realSum(33, 10), {128, 0, 0, 0, 0, 0})}}
             .encode();
       }},
      {ToolId::countMultiples,
       {"--key", "8-12", "--whole-line"},
       [](auto in, auto out) {
         // --whole-line becomes the true, and key columns 8-12 become start 8, length 5.
         return CountMultiplesRecord{in, out, true, {{8, 5}}}.encode();
       }},
      {ToolId::deleteMultiples,
       {"-k", "8-12", "-k", "23+1"},
       [](auto in, auto out) {
         // Each -k adds one key, in the order given.
         return DeleteMultiplesRecord{in, out, {{8, 5}, {23, 1}}}.encode();
       }},
      {ToolId::csv,
       {"--field", "1-5", "--untrimmed", "7-26", "--number", "44-53", "--skip", "42-43"},
       [](auto in, auto out) {
         // The four options differ only in the kind stored with each field; --skip is kind 3.
         // Their order is kept although 42-43 comes after 44-53.
         return CsvRecord{in, out, {{1, 5, kCsvTrimmedAlpha}, {7, 20, kCsvAlpha}, {44, 10, kCsvNumeric}, {42, 2, 3}}}
             .encode();
       },
       "customers.txt"},
      {ToolId::fix,
       {"-d", ","},
       [](auto in, auto out) {
         return FixRecord{in, out, ","}.encode();
       },
       "people.csv"},
      {ToolId::sort,
       {"--key", "42-43", "--descending", "44-53", "--record-size", "120"},
       [](auto in, auto out) {
         // The first key decides and the second orders lines with equal first keys, so the order
         // of the key options must reach the record unchanged.
         return SortRecord{in, out, 120, {{SortKey::kAscending, 42, 2}, {SortKey::kDescending, 44, 10}}}.encode();
       },
       "customers.txt"},
      {ToolId::join,
       {"-b", "customers.txt", "--method", "many-to-one", "--key-a", "8-12", "--key-b", "1-5", "--field-a", "1-22",
        "--field-b", "7-26"},
       [](auto in, auto out) {
         // Both keys are five characters long, at column 8 in the first file and column 1 in the
         // second. The name of the second file is fixed, so only the first input changes between
         // the tests.
         JoinRecord r;
         r.inputFile = in;
         r.inputFileB = "customers.txt";
         r.outputFile = out;
         r.keyStartA = 8;
         r.keyLengthA = 5;
         r.keyStartB = 1;
         r.keyLengthB = 5;
         r.fieldsA = {{1, 22}};
         r.fieldsB = {{7, 20}};
         r.joinMethod = JoinRecord::kManyToOne;
         return r.encode();
       }},
      {ToolId::calc,
       {"--field", "27-32", "-f", "33-42", "--equation", "F1*F2", "--real"},
       [](auto in, auto out) {
         // F1 in the equation is fields[0]. The number of fields is stored apart from the fields
         // and has to match how many are set.
         CalcRecord r;
         r.inputFile = in;
         r.outputFile = out;
         r.equation = "F1*F2";
         r.realOutput = true;
         r.fieldCount = 2;
         r.fields[0] = {27, 6};
         r.fields[1] = {33, 10};
         return r.encode();
       }},
      {ToolId::report,
       {"--title", "Orders", "--title", "", "--title", "third", "--footer", "End", "--line-size", "60", "--page-length",
        "20", "--field", "1-6", "--heading", "Order", "--field", "33-42"},
       [](auto in, auto out) {
         // An empty title in the middle keeps its place, so "third" stays the third line, and the
         // two footers not given are filled in as empty.
         ReportRecord r;
         r.inputFile = in;
         r.outputFile = out;
         r.titles = {"Orders", "", "third"};
         r.footers = {"End", "", ""};
         r.lineSize = 60;
         r.pageLength = 20;
         // A --heading belongs to the --field before it, so only the first field has one.
         ReportField order;
         order.heading = "Order";
         order.start = 1;
         order.length = 6;
         ReportField amount;
         amount.start = 33;
         amount.length = 10;
         r.fields = {order, amount};
         return r.encode();
       }},
  };
  return runs;
}

class OptionRunsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The example files are copied from the source tree, so the runs cannot change the originals.
    for (const char* name : {"customers.txt", "orders.txt"})
      dir.write(name, testing::readFile(std::string(LEDGRA_SOURCE_DIR) + "/examples/" + name));
    // Quoted names and values of different widths give the fix tool something to change.
    dir.write("people.csv", "1,\"Abbott\",12.5\r\n22,\"Baker & Sons\",3\r\n");
  }
  // The last argument is what the program reads from standard input, which is empty unless a test
  // gives it.
  RunResult run(const ToolInfo& tool, const std::vector<std::string>& arguments, const std::string& input = "") {
    return runProgram(programPath(std::string(tool.program)), arguments,
                      {.workingDirectory = dir.path().string(), .input = input});
  }
  TempDir dir;
};

// Each case runs from the record, then from the options, and then goes through save, print and
// save again. The files of one case are overwritten by the next.
TEST_F(OptionRunsTest, EveryToolGivesTheBytesOfItsDirectiveFileRun) {
  for (const OptionRun& c : optionRuns()) {
    const ToolInfo& tool = toolInfo(c.tool);
    // Names the tool in any failure below, since the checks are the same for every case.
    SCOPED_TRACE(std::string(tool.program));
    dir.write("run.dir", c.record(c.inputFile, "out.txt"));
    const RunResult fromFile = run(tool, {"run.dir"});
    const std::string fileOutput = dir.read("out.txt");
    // Without this, an option run that wrote nothing would pass on the file left by the first run.
    std::filesystem::remove(dir.file("out.txt"));

    std::vector<std::string> arguments = {"-i", c.inputFile, "-o", "out.txt"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const RunResult fromOptions = run(tool, arguments);
    EXPECT_EQ(fromOptions.exitCode, fromFile.exitCode) << fromOptions.err;
    EXPECT_EQ(fromOptions.out, fromFile.out);
    EXPECT_EQ(fromOptions.err, fromFile.err);
    // Two empty outputs would agree as well, so the case must produce something.
    EXPECT_FALSE(fileOutput.empty());
    EXPECT_EQ(dir.read("out.txt"), fileOutput);

    // --save writes the very record; --print and @FILE bring it back.
    std::vector<std::string> save = {"--save", "saved.dir"};
    save.insert(save.end(), arguments.begin(), arguments.end());
    EXPECT_EQ(run(tool, save).exitCode, 0);
    // Equal bytes mean that --save filled in every field as the hand-built record does.
    EXPECT_EQ(dir.read("saved.dir"), dir.read("run.dir"));
    const RunResult printed = run(tool, {"--print", "saved.dir"});
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    dir.write("printed.txt", printed.out);
    // The printed text goes back in as an argument file and is saved under a new name, so the
    // comparison below sees only what --print wrote out.
    EXPECT_EQ(run(tool, {"--save", "again.dir", "@printed.txt"}).exitCode, 0);
    EXPECT_EQ(dir.read("again.dir"), dir.read("run.dir")) << printed.out;
  }
}

// Both runs get the contents of the input file on standard input. In the join case this replaces
// only the first file; the second is still read by its name.
TEST_F(OptionRunsTest, DashIsStandardInputAndOutputAsAnEmptyNameIs) {
  for (const OptionRun& c : optionRuns()) {
    const ToolInfo& tool = toolInfo(c.tool);
    SCOPED_TRACE(std::string(tool.program));
    const std::string input = dir.read(c.inputFile);
    // The sort tool reads no input for an empty name; standard input is its device.
    const std::string standardInput = c.tool == ToolId::sort ? "/dev/stdin" : "";
    // The output name is empty in every case; only the input name differs for the sort tool.
    dir.write("run.dir", c.record(standardInput, ""));
    const RunResult fromFile = run(tool, {"run.dir"}, input);

    std::vector<std::string> arguments = {"-i", "-", "-o", "-"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const RunResult fromOptions = run(tool, arguments, input);
    EXPECT_EQ(fromOptions.exitCode, fromFile.exitCode) << fromOptions.err;
    // Guards against two runs that agree only because neither wrote anything.
    EXPECT_FALSE(fromFile.out.empty());
    EXPECT_EQ(fromOptions.out, fromFile.out);
    EXPECT_EQ(fromOptions.err, fromFile.err);
  }
}

// The text must survive the shell: " | " is quoted, as a bare | would start a pipe, and each line
// but the last ends in a backslash. The field given as 7+20 is printed as the range 7-26.
TEST_F(OptionRunsTest, PrintedOptionsRunUnderTheShellAsTheyStand) {
  const ToolInfo& cut = toolInfo(ToolId::cut);
  dir.write("run.dir", optionRuns()[0].record("customers.txt", "cut.out"));
  const RunResult printed = run(cut, {"--print", "run.dir"});
  // Ends the test if printing failed, so that no incomplete text is handed to the shell.
  ASSERT_EQ(printed.exitCode, 0);
  EXPECT_EQ(printed.out,
            "ZvTU \\\n  --input customers.txt \\\n  --output cut.out \\\n  --columns 1-5 \\\n  --text ' | ' \\\n"
            "  --columns 7-26\n");
  // The printed command names the program without a directory, so the shell has to find it through
  // PATH.
  const RunResult viaShell = runProgram("/bin/sh", {"-c", printed.out},
                                        {.workingDirectory = dir.path().string(),
                                         .environment = {"PATH=" + std::string(LEDGRA_BIN_DIR) + ":/usr/bin:/bin"}});
  EXPECT_EQ(viaShell.exitCode, 0) << viaShell.err;
  // The 28 characters are 5 for columns 1-5, 3 for the text and 20 for columns 7-26, whose
  // trailing blanks are kept.
  EXPECT_EQ(dir.read("cut.out").substr(0, 28), "01001 | Abbott Hardware     ");
}

TEST_F(OptionRunsTest, ADirectiveFileWhoseNameStartsWithADashIsReachedAfterDashesOrByItsPath) {
  const ToolInfo& cut = toolInfo(ToolId::cut);
  dir.write("-x.tu", optionRuns()[0].record("customers.txt", "out.txt"));
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--", "-x.tu"}, {"./-x.tu"}}) {
    // Makes each form create the output itself; in the first round there is nothing to remove,
    // which is no error.
    std::filesystem::remove(dir.file("out.txt"));
    EXPECT_EQ(run(cut, arguments).exitCode, 0);
    EXPECT_TRUE(dir.exists("out.txt"));
  }
  // Without the dashes or a path the same name is read as an option and refused, though the file
  // exists.
  const RunResult asOption = run(cut, {"-x.tu"});
  EXPECT_EQ(asOption.exitCode, 2);
  EXPECT_EQ(asOption.err, "ZvTU: unknown option -x.tu\n");
}

// --text takes the next argument whatever it looks like, so "--help" is put before columns 1-5 of
// each line and no help is shown.
TEST_F(OptionRunsTest, AValueThatLooksLikeAnOptionStaysAValue) {
  const RunResult cut = run(toolInfo(ToolId::cut), {"-i", "customers.txt", "-o", "-", "--text", "--help", "-c", "1-5"});
  EXPECT_EQ(cut.exitCode, 0) << cut.err;
  EXPECT_TRUE(cut.out.starts_with("--help01001\r\n--help01008\r\n")) << cut.out;
}

}  // namespace
}  // namespace ledgra
