// Runs the built row selection tool on real files and compares bytes.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/program_runner.h"
#include "tools/frame/records/find_record.h"

namespace ledgra {
namespace {

using testing::programPath;
using testing::runProgram;
using testing::TempDir;

// Runs ZvFind on a list of conditions and compares the lines it lets through. A condition compares
// a window of columns with a value, and its connective joins the outcome to that of the conditions
// before it. condition and first build the entries, findRecord adds the file names and the case
// setting, and runFind writes the encoded directive and the input before starting the tool. The 0
// that condition fills in is the matched byte, which one case sets by hand.
FindCondition condition(uint8_t connective, uint8_t op, uint8_t start, uint8_t length, std::string value) {
  return {connective, op, start, length, 0, std::move(value)};
}

FindCondition first(uint8_t op, uint8_t start, uint8_t length, std::string value) {
  return condition(kConnectiveFirst, op, start, length, std::move(value));
}

// Names the same in.txt that runFind writes, so both must be given the same directory.
FindRecord findRecord(const TempDir& dir, bool ignoreCase, std::vector<FindCondition> conditions) {
  return {dir.file("in.txt"), dir.file("out.txt"), ignoreCase, std::move(conditions)};
}

// Takes bytes already encoded, so the caller encodes the record; the selected lines are left in
// out.txt for the caller to read.
testing::RunResult runFind(const TempDir& dir, const RecordBytes& directive, const std::string& input) {
  dir.write("in.txt", input);
  dir.write("find.dir", directive);
  return runProgram(programPath("ZvFind"), {dir.file("find.dir")});
}

struct FindCase {
  const char* name;
  bool ignoreCase;
  std::vector<FindCondition> conditions;
  std::string input;
  std::string expected;
};

TEST(FindProgram, SelectsLines) {
  const std::string abc = "ABCDEF\r\naBc\r\nabcdef\r\nxyz\r\n";
  // Compared as text, "10" is less than "9" because 1 sorts before 9, and " 9" is less because a
  // blank sorts before digits. "90" is greater, as it goes on after the equal 9.
  const std::string numbers = "10\r\n 9\r\n9\r\n90\r\n";
  const std::string letters = "AX\r\nBX\r\nAY\r\nCX\r\nB\r\n";
  // The window at column 5 with length 3 is empty for "abc" and "efg" for the other line. An empty
  // window equals an empty value and is less than "a", but "in" does not hold for it even with an
  // empty value.
  const std::string shortLine = "abc\r\nabcdefgh\r\n";
  // Read left to right this is (A or B) and X, which selects AX and BX. If "and" bound tighter, A
  // or (B and X) would let AY through as well.
  const std::vector<FindCondition> aOrBAndX = {
      first(kOperatorEqual, 1, 1, "A"), condition(kConnectiveOr, kOperatorEqual, 1, 1, "B"),
      condition(kConnectiveAnd, kOperatorEqual, 2, 1, "X")};
  // Conditions reach 255 columns, but a selected line is written in full; the z tail after column
  // 255 would show a cut.
  const std::string line300 = std::string(255, 'k') + std::string(45, 'z');
  FindCondition storedMatch = first(kOperatorEqual, 1, 1, "Q");
  // No line starts with Q, so the expected empty output holds only if the tool works out the match
  // itself and does not start from this stored 1.
  storedMatch.matched = 1;

  // An "and" at the head of the list has nothing true before it, so it cannot select by itself: AX
  // fails there, and AY gets in through the later "or". With case ignored, \x82 and \x90 match
  // each other, while \xa0 counts as a plain A and so matches a and A too.
  const FindCase cases[] = {
      {"no conditions select nothing", false, {}, abc, ""},
      {"case counts", false, {first(kOperatorEqual, 1, 3, "abc")}, abc, "abcdef\r\n"},
      {"case ignored", true, {first(kOperatorEqual, 1, 3, "abc")}, abc, "ABCDEF\r\naBc\r\nabcdef\r\n"},
      {"value upper-cased too", true, {first(kOperatorEqual, 1, 3, "aBC")}, abc, "ABCDEF\r\naBc\r\nabcdef\r\n"},
      {"numbers compare as text", false, {first(kOperatorLess, 1, 2, "9")}, numbers, "10\r\n 9\r\n"},
      {"greater or equal", false, {first(kOperatorGreaterOrEqual, 1, 2, "9")}, numbers, "9\r\n90\r\n"},
      {"less or equal", false, {first(kOperatorLessOrEqual, 1, 2, "9")}, numbers, "10\r\n 9\r\n9\r\n"},
      {"greater", false, {first(kOperatorGreater, 1, 2, "9")}, numbers, "90\r\n"},
      {"not equal", false, {first(kOperatorNotEqual, 1, 2, "9")}, numbers, "10\r\n 9\r\n90\r\n"},
      {"in", false, {first(kOperatorIn, 2, 5, "cd")}, "abcdef\r\nacdc\r\ncd\r\n", "abcdef\r\nacdc\r\n"},
      {"in with empty value", false, {first(kOperatorIn, 3, 2, "")}, "ab\r\nabc\r\n\r\n", "abc\r\n"},
      {"short line equals empty", false, {first(kOperatorEqual, 5, 3, "")}, shortLine, "abc\r\n"},
      {"short line is less", false, {first(kOperatorLess, 5, 3, "a")}, shortLine, "abc\r\n"},
      {"short line differs", false, {first(kOperatorNotEqual, 5, 3, "efg")}, shortLine, "abc\r\n"},
      {"short line never in", false, {first(kOperatorIn, 5, 3, "")}, shortLine, "abcdefgh\r\n"},
      {"zero length window is empty", false, {first(kOperatorEqual, 1, 0, "")}, "abc\r\n", "abc\r\n"},
      {"start 0 counts as 1", false, {first(kOperatorEqual, 0, 2, "ab")}, "abc\r\nxbc\r\n", "abc\r\n"},
      {"left to right", false, aOrBAndX, letters, "AX\r\nBX\r\n"},
      {"leading and needs a later or", false,
       {condition(kConnectiveAnd, kOperatorEqual, 1, 1, "A"), condition(kConnectiveOr, kOperatorEqual, 2, 1, "Y")},
       letters, "AY\r\n"},
      {"connective 0 is left out", false,
       {first(kOperatorEqual, 1, 1, "A"), condition(0, kOperatorEqual, 1, 1, "B")}, letters, "AX\r\nAY\r\n"},
      {"operator outside the format never holds", false,
       {first(0, 1, 1, "A"), condition(kConnectiveOr, 8, 1, 1, "B"), condition(kConnectiveOr, 200, 1, 0, "")},
       letters, ""},
      {"stored matched byte is ignored", false, {storedMatch}, letters, ""},
      {"accented letters", true, {first(kOperatorEqual, 1, 4, "caf\x82")},
       "CAF\x90\r\ncaf\x82\r\nCAFE\r\ncaf\xc3\r\n", "CAF\x90\r\ncaf\x82\r\n"},
      {"accented to plain capital", true, {first(kOperatorEqual, 1, 1, "\xa0")}, "a\r\nA\r\n\xa0\r\n\xb5\r\n",
       "a\r\nA\r\n\xa0\r\n"},
      {"high bytes order after ASCII", false, {first(kOperatorGreater, 1, 1, "z")}, "z\r\n\x80\r\n~\r\n\xff\r\n",
       "\x80\r\n~\r\n\xff\r\n"},
      {"lines written as read", false, {first(kOperatorIn, 1, 255, "\t")}, "a\tb\nno\n\x01\t\x7f\n",
       "a\tb\r\n\x01\t\x7f\r\n"},
      {"long line written whole", false, {first(kOperatorEqual, 1, 1, "k")}, line300 + "\r\nkk\r\n",
       line300 + "\r\nkk\r\n"},
      {"ctrl-z ends the input", false, {first(kOperatorEqual, 1, 1, "a")}, "a1\r\n\x1a" "a2\r\n", "a1\r\n"},
      {"empty input", false, {first(kOperatorEqual, 1, 1, "")}, "", ""},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const auto result = runFind(dir, findRecord(dir, c.ignoreCase, c.conditions).encode(), c.input);
    EXPECT_EQ(result.exitCode, 0) << c.name << ": " << result.err;
    // Checked apart from the contents because several cases expect no bytes, and the output file
    // has to be created even then.
    EXPECT_TRUE(dir.exists("out.txt")) << c.name;
    EXPECT_EQ(dir.read("out.txt"), c.expected) << c.name;
  }
}

TEST(FindProgram, FiftyConditions) {
  TempDir dir;
  std::vector<FindCondition> conditions(49, condition(kConnectiveAnd, kOperatorIn, 1, 255, "a"));
  // Goes in front of the 49 others to make fifty, and is what drops "xqa", which meets the rest.
  conditions.insert(conditions.begin(), first(kOperatorNotEqual, 1, 1, "x"));
  // The fiftieth condition alone asks for q, so the line "a" is dropped only if the list is
  // applied to its very end.
  conditions.back() = condition(kConnectiveAnd, kOperatorIn, 1, 255, "q");
  runFind(dir, findRecord(dir, false, conditions).encode(), "a\r\nqa\r\nxqa\r\naq\r\n");
  EXPECT_EQ(dir.read("out.txt"), "qa\r\naq\r\n");
}

}  // namespace
}  // namespace ledgra
