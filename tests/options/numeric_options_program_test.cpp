// Numbers compared and written as numbers through the options of the built
// programs: ZvFind's NUM- operators, ZvSum's and ZvCalc's --decimals,
// ZvSum's --ledger-numbers and its count of fields that are not numbers;
// and what a directive file cannot hold is refused by --save.
#include <gtest/gtest.h>

#include "tests/support/program_runner.h"
#include "tools/frame/records/find_record.h"
#include "tools/frame/records/sum_record.h"

namespace ledgra {
namespace {

using testing::programPath;
using testing::runProgram;
using testing::RunResult;
using testing::TempDir;

// Ends each line with CR LF, the last one included, so the result can be written as a file or
// compared with a program's whole output. An empty list gives an empty string.
std::string dosLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) text.append(line).append("\r\n");
  return text;
}

// A letter, a blank, and an amount in columns 3-12 as people and ledgers
// write them, with the things that are no number.
const std::string kAmounts = dosLines({
    "a       1.50",  // 1
    "b      -0.25",  // 2
    "c     12.00-",  // 3: a trailing minus
    "d   1,234.50",  // 4: thousands separators
    "e    +0.0027",  // 5
    "f        abc",  // 6: no number
    "g           ",  // 7: blank
    "h",             // 8: too short to reach the columns
    "i   -0.0001 ",  // 9: blanks on both sides
    "j     1 2   ",  // 10: no number
    "k        -0 ",  // 11: zero
});

// Whole numbers in columns 1-8.
const std::string kCounts = dosLines({"   1,234", "    100-", "      -5", "  $1F   ", "  12,34 ", "     1.5"});

// Each test gets its own fixture object and so its own directory with new copies of both inputs;
// files one test writes are not seen by another.
class NumericOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("amounts.txt", kAmounts);
    dir.write("counts.txt", kCounts);
  }
  // Runs the built program inside the temporary directory, so the tests can use bare file names in
  // arguments and in directive files alike.
  RunResult run(const std::string& program, const std::vector<std::string>& arguments) const {
    return runProgram(programPath(program), arguments, {.workingDirectory = dir.path().string()});
  }
  // The first letters of the lines ZvFind selects from the amounts.
  std::string selected(const std::vector<std::string>& conditions) const {
    // Output goes to standard output, where the selected lines can be read from the result without
    // a file in between.
    std::vector<std::string> arguments = {"-i", "amounts.txt", "-o", "-"};
    arguments.insert(arguments.end(), conditions.begin(), conditions.end());
    const RunResult result = run("ZvFind", arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    std::string letters;
    // Takes the character at the start of a line, then moves to the one after the next newline; "a
    // ...\r\ne ...\r\n" gives "ae". Output must end in a newline, since that is what brings the
    // position to the end and stops the loop. Empty output gives an empty string, which means no
    // line was selected.
    for (size_t at = 0; at < result.out.size(); at = result.out.find('\n', at) + 1) letters += result.out[at];
    return letters;
  }
  TempDir dir;
};

// The expected letters also show which notations ZvFind reads. Line c, "12.00-", counts as -12, so
// it meets NUM-LT 0. Line d, "1,234.50", is no number here and is absent even from NUM-GT and
// NUM-NE. Lines f, g, h and j are absent from every numeric condition and can come in only through
// a byte condition, as f does in the --or case.
TEST_F(NumericOptionsTest, FindComparesNumbersAsNumbersAndNeverMatchesWhatIsNoNumber) {
  struct Case {
    std::vector<std::string> conditions;
    std::string lines;
  };
  const std::vector<Case> cases = {
      {{"--where", "3-12", "NUM-GT", "0.002"}, "ae"},
      {{"--where", "3-12", "num-gt", "+0.0020000"}, "ae"},
      {{"--where", "3-12", "NUM-LT", "0"}, "bci"},
      {{"--where", "3-12", "NUM-EQ", "12-"}, "c"},
      {{"--where", "3-12", "NUM-EQ", "-12"}, "c"},
      {{"--where", "3-12", "NUM-EQ", "0"}, "k"},
      {{"--where", "3-12", "NUM-EQ", "-0.00"}, "k"},
      {{"--where", "3-12", "NUM-GE", "1.5"}, "a"},
      {{"--where", "3-12", "NUM-LE", " -0.25 "}, "bc"},
      // Not equal holds for every other number, and for nothing that is no number.
      {{"--where", "3-12", "NUM-NE", "1.50"}, "bceik"},
      // Byte and numeric conditions join as ever, ignore-case included.
      {{"--where", "1-1", "EQ", "F", "--or", "3-12", "NUM-LT", "-1", "--ignore-case"}, "cf"},
      {{"--where", "3-12", "NUM-GE", "-1", "--and", "3-12", "NUM-LE", "1", "--and", "1-1", "NE", "k"}, "bei"},
      {{"--condition", "or", "3-12", "NUM-GT", "1"}, "a"},
  };
  // Printing the conditions on failure tells which row of the table went wrong, as the letters
  // alone do not.
  for (const Case& c : cases) EXPECT_EQ(selected(c.conditions), c.lines) << ::testing::PrintToString(c.conditions);
}

// A comparison value follows the rules of the fields: "1,234" is refused just as line d is never
// matched. The part after NUM- has to be one of the six comparisons, so IN, a word without a
// numeric form, and a bare 3 get the list of valid names.
TEST_F(NumericOptionsTest, FindRefusesANumericOperatorWithoutANumberOrOnIn) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--where", "3-12", "NUM-GT", "abc"}, "ZvFind: --where: 'abc' is not a number, which NUM-GT needs\n"},
      {{"--where", "3-12", "NUM-EQ", ""}, "ZvFind: --where: '' is not a number, which NUM-EQ needs\n"},
      {{"--where", "3-12", "NUM-EQ", "1,234"}, "ZvFind: --where: '1,234' is not a number, which NUM-EQ needs\n"},
      {{"--where", "3-12", "NUM-IN", "1"},
       "ZvFind: --where: unknown operator 'NUM-IN' (NUM-EQ, NUM-NE, NUM-LT, NUM-LE, NUM-GT or NUM-GE)\n"},
      {{"--where", "3-12", "NUM-3", "1"},
       "ZvFind: --where: unknown operator 'NUM-3' (NUM-EQ, NUM-NE, NUM-LT, NUM-LE, NUM-GT or NUM-GE)\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"-i", "amounts.txt", "-o", "out.txt"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const RunResult result = run("ZvFind", arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, c.message);
    // The options are checked before the output is opened, so a refused run leaves no empty file
    // behind.
    EXPECT_FALSE(dir.exists("out.txt"));
  }
}

TEST_F(NumericOptionsTest, SumReadsLedgerNumbersWithTheOptionOnly) {
  struct Case {
    std::vector<std::string> options;
    std::string totals;
    std::string err;
  };
  const std::string fourLeftOut =
      "ZvSum: 4 fields were left out of the totals: they are not numbers (the first in line 3, columns 3-12)\n";
  const std::string twoLeftOut =
      "ZvSum: 2 fields were left out of the totals: they are not numbers (the first in line 6, columns 3-12)\n";
  // For the integers, $1F is 31, so -5 + 31 = 26. With ledger numbers 1234 and -100 join in, and
  // 26 + 1134 = 1160. That total stays without a fraction although --decimals 5 is given.
  const std::vector<Case> cases = {
      // 1.50 - 0.25 + 0.0027 - 0.0001 - 0
      {{"-i", "amounts.txt", "--real", "3-12"}, "1.25 \r\n", fourLeftOut},
      // and - 12 + 1,234.50
      {{"-i", "amounts.txt", "--real", "3-12", "--ledger-numbers"}, "1223.75 \r\n", twoLeftOut},
      {{"-i", "amounts.txt", "--real", "3-12", "--ledger-numbers", "--decimals", "4"}, "1223.7526 \r\n", twoLeftOut},
      {{"-i", "amounts.txt", "--real", "3-12", "--ledger-numbers", "--decimals=0"}, "1224 \r\n", twoLeftOut},
      {{"-i", "amounts.txt", "--real", "3-12", "--decimals", "6", "--start-total", "-1.25"},
       "0.002600 \r\n",
       fourLeftOut},
      // -5 + $1F; then 1,234 - 100 as well. "12,34" and "1.5" are no whole numbers either way.
      {{"-i", "counts.txt", "--integer", "1-8"},
       "26 \r\n",
       "ZvSum: 4 fields were left out of the totals: they are not numbers (the first in line 1, columns 1-8)\n"},
      {{"-i", "counts.txt", "--integer", "1-8", "--ledger-numbers", "--decimals", "5"},
       "1160 \r\n",
       "ZvSum: 2 fields were left out of the totals: they are not numbers (the first in line 5, columns 1-8)\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.options;
    // Totals go to standard output and the count of fields left out to standard error, so each can
    // be compared whole. Leaving fields out does not change the exit code.
    arguments.insert(arguments.end(), {"-o", "-"});
    const RunResult result = run("ZvSum", arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, c.totals) << ::testing::PrintToString(c.options);
    EXPECT_EQ(result.err, c.err) << ::testing::PrintToString(c.options);
  }
}

// The total is -0.404. With no decimals it rounds to zero and loses its minus, while one decimal
// keeps -0.4. Thirty decimals show the binary value nearest to -0.404, so digits other than zero
// appear far behind the point. The first line is only four characters long, yet columns 1-6 still
// read the number in it.
TEST_F(NumericOptionsTest, DecimalsWriteZeroWithoutASign) {
  dir.write("small.txt", dosLines({"-0.4", "-0.004"}));
  for (const auto& [decimals, total] : std::vector<std::pair<std::string, std::string>>{
           {"0", "0 \r\n"}, {"1", "-0.4 \r\n"}, {"2", "-0.40 \r\n"}, {"30", "-0.404000000000000025757174171304 "}}) {
    const RunResult result = run("ZvSum", {"-i", "small.txt", "-o", "-", "--real", "1-6", "--decimals", decimals});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with(total)) << decimals << ": " << result.out;
  }
}

TEST_F(NumericOptionsTest, ASumDirectiveFileRunSaysTooHowManyFieldsWereNoNumbers) {
  SumRecord record;
  record.inputFile = "amounts.txt";
  record.outputFile = "totals.txt";
  // Both fields cover columns 3-12, start 3 and length 10, once as integers and once as reals. The
  // integer field leaves out eight lines, a to f, i and j, and the real field four, which together
  // make the 12 of the message.
  record.fields = {SumField::integerSum(3, 10), SumField{3, 10, 1, {}}};
  dir.write("run.sum", record.encode());
  const RunResult result = run("ZvSum", {"run.sum"});
  EXPECT_EQ(result.exitCode, 0);
  // Integers: only "-0"; reals as above. Fields count apiece, the first in line 1.
  EXPECT_EQ(dir.read("totals.txt"), "0 1.25 \r\n");
  EXPECT_EQ(result.err,
            "ZvSum: 12 fields were left out of the totals: they are not numbers (the first in line 1, columns 3-12)\n");

  // Column 1 holds a letter in each of the 11 lines, so every line is counted.
  record.fields = {SumField::integerSum(1, 1)};
  dir.write("letters.sum", record.encode());
  EXPECT_EQ(run("ZvSum", {"letters.sum"}).err,
            "ZvSum: 11 fields were left out of the totals: they are not numbers (the first in line 1, columns 1-1)\n");
  // No line is longer than 12 characters, so a field from column 20 on is missing everywhere;
  // missing fields are not counted and no message is written.
  record.fields = {SumField::integerSum(20, 5)};
  dir.write("beyond.sum", record.encode());
  EXPECT_EQ(run("ZvSum", {"beyond.sum"}).err, "");
}

// F1/3 gives 0.8333... for 2.5 and -0.0333... for -0.1, two values whose rounding differs with the
// number of decimals.
TEST_F(NumericOptionsTest, CalcWritesRealResultsWithTheDecimalsAsked) {
  dir.write("prices.txt", dosLines({"  2.5", " -0.1", "  abc"}));
  const std::vector<std::string> base = {"-i", "prices.txt", "-o", "-", "-f", "1-5", "-e", "F1/3"};
  // Copies the common arguments for each call, so the options of one run do not reach the next,
  // and checks the exit code before the output is used.
  const auto calc = [&](std::vector<std::string> more) {
    std::vector<std::string> arguments = base;
    arguments.insert(arguments.end(), more.begin(), more.end());
    const RunResult result = run("ZvCalc", arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
  };
  const std::string twoDecimals = calc({"--real"});
  // Two decimals are the default for real results, so asking for them changes no byte.
  EXPECT_EQ(calc({"--real", "--decimals", "2"}), twoDecimals);
  // Searching for the two results as neighbouring lines leaves the rest of the output open, such
  // as what is written for "abc".
  EXPECT_NE(twoDecimals.find("0.83\r\n-0.03\r\n"), std::string::npos) << twoDecimals;
  const std::string fiveDecimals = calc({"--real", "--decimals", "5"});
  EXPECT_NE(fiveDecimals.find("0.83333\r\n-0.03333\r\n"), std::string::npos) << fiveDecimals;
  const std::string noDecimals = calc({"--decimals", "0", "--real"});
  // 0.83 rounds to 1 and -0.03 to 0. The 0 has to follow the line end directly, so a "-0" would
  // fail.
  EXPECT_NE(noDecimals.find("1\r\n0\r\n"), std::string::npos) << noDecimals;
  // Integer results have no decimals to set.
  EXPECT_EQ(calc({"--decimals", "5"}), calc({}));
}

// The range runs from 0 to 30, both of which other tests here use with success; -1 and 31 lie just
// outside it. A word and an empty value are refused in the same way.
TEST_F(NumericOptionsTest, ADecimalsCountOutOfRangeIsAnOptionError) {
  for (const std::string program : {"ZvSum", "ZvCalc"})
    for (const std::string count : {"-1", "31", "two", ""}) {
      const RunResult result = run(program, {"-i", "amounts.txt", "-o", "out.txt", "--decimals", count});
      EXPECT_EQ(result.exitCode, 2) << program << " " << count;
      EXPECT_TRUE(result.err.starts_with(program + ": --decimals: ")) << result.err;
      // The first newline is also the last character, so the message is a single line. This needs
      // the check above it, because on an empty message both sides would be equal as well.
      EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
      EXPECT_FALSE(dir.exists("out.txt"));
    }
}

// Saving must not drop a setting silently, since a later run from the file would then give other
// results. The message names the option with its values, and for a NUM- condition the connective
// too.
TEST_F(NumericOptionsTest, SaveRefusesWhatADirectiveFileCannotHoldAndPrintShowsOnlyTheRecord) {
  struct Case {
    std::string program;
    std::vector<std::string> options;
    std::string refused;
  };
  const std::vector<Case> cases = {
      {"ZvFind", {"--where", "1-1", "EQ", "a", "--or", "3-12", "NUM-GT", "1"}, "--or 3-12 NUM-GT 1"},
      {"ZvSum", {"--real", "3-12", "--ledger-numbers"}, "--ledger-numbers"},
      {"ZvSum", {"--real", "3-12", "--decimals", "3"}, "--decimals 3"},
      {"ZvCalc", {"-e", "F1", "-f", "3-12", "--real", "--decimals", "4"}, "--decimals 4"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--save", "saved.dir", "-i", "amounts.txt", "-o", "out.txt"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const RunResult result = run(c.program, arguments);
    EXPECT_EQ(result.exitCode, 2) << c.program;
    EXPECT_EQ(result.err, c.program + ": --save: a directive file cannot hold " + c.refused +
                              "; run with the options instead (nothing was saved)\n");
    // All the cases use the same file name, which works because none of them may create it.
    EXPECT_FALSE(dir.exists("saved.dir"));
  }
  // A setting given at its default changes nothing a record holds, so it saves.
  EXPECT_EQ(run("ZvSum", {"--save", "saved.sum", "-i", "amounts.txt", "--real", "3-12", "--decimals", "2"}).exitCode,
            0);
  // Neither the default --decimals 2 nor any trace of it comes back, as the record has no field
  // for it. The output that was not named is printed as "-", standard output.
  const RunResult printed = run("ZvSum", {"--print", "saved.sum"});
  EXPECT_EQ(printed.out, "ZvSum \\\n  --input amounts.txt \\\n  --output - \\\n  --real 3-12\n");
}

// GT compares characters and NUM-GT values, and the same columns give different lines. In line c
// four blanks are followed by "1", which is above the "0" in the fifth place of the value, so it
// is selected. Line a has a blank in that place and is below, although 1.50 is the larger number.
TEST_F(NumericOptionsTest, FindDirectiveRunsAndOptionRunsWithoutNumbersGiveTheSameBytes) {
  FindRecord record;
  record.inputFile = "amounts.txt";
  record.outputFile = "file.out";
  FindCondition condition;
  // Start 3 and length 10 are the columns 3-12 of the option run.
  condition.start = 3;
  condition.length = 10;
  condition.operatorCode = kOperatorGreater;
  condition.value = "    0.002";
  record.conditions = {condition};
  dir.write("run.fnd", record.encode());
  const RunResult fromFile = run("ZvFind", {"run.fnd"});
  const RunResult fromOptions =
      run("ZvFind", {"-i", "amounts.txt", "-o", "options.out", "--where", "3-12", "GT", "    0.002"});
  EXPECT_EQ(fromOptions.exitCode, fromFile.exitCode);
  EXPECT_EQ(fromOptions.err, fromFile.err);
  // Equality alone would also hold if both runs were wrong in the same way, so the lines
  // themselves are compared next.
  EXPECT_EQ(dir.read("options.out"), dir.read("file.out"));
  // As texts "   -0.0001" and "1 2" are above "    0.002"; as numbers 1.50 is.
  EXPECT_EQ(dir.read("file.out"),
            dosLines({"c     12.00-", "d   1,234.50", "e    +0.0027", "i   -0.0001 ", "j     1 2   "}));
  EXPECT_EQ(selected({"--where", "3-12", "NUM-GT", "0.002"}), "ae");
}

// The help is looked for on standard output. Only a few phrases are fixed, so the text around them
// can change freely.
TEST_F(NumericOptionsTest, HelpTellsTheNumericOptions) {
  const std::string find = run("ZvFind", {"--help"}).out;
  EXPECT_NE(find.find("NUM-GT"), std::string::npos) << find;
  EXPECT_NE(find.find("never meet a NUM- condition"), std::string::npos) << find;
  const std::string sum = run("ZvSum", {"--help"}).out;
  EXPECT_NE(sum.find("--ledger-numbers"), std::string::npos) << sum;
  EXPECT_NE(sum.find("--decimals N"), std::string::npos) << sum;
  EXPECT_NE(run("ZvCalc", {"--help"}).out.find("--decimals N"), std::string::npos);
}

}  // namespace
}  // namespace ledgra
