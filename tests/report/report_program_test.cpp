// Runs the built report writer on real files and checks its pages line by line.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"
#include "tools/frame/records/report_record.h"

namespace ledgra {
namespace {

using testing::programPath;
using testing::runProgram;
using testing::TempDir;
using Lines = std::vector<std::string>;

// Writes a report directive and an input file, runs the built program on them and compares the
// resulting pages with lines worked out here. Most tests start from baseRecord, change a few
// settings and call runReport, which splits the output file into lines and keeps the date the
// report printed. Expected pages are built with that date, so they hold whatever the day. The last
// two tests that involve standard output or a refusal call runProgram directly, because no output
// file is there to read.
const std::string kFormFeed = "\f";

// Gives the local date as eight characters, mm/dd/yy, the same width as the slice runReport takes
// from the first title line.
std::string todayPicture() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%m/%d/%y", &local);
  return text;
}

std::string blanks(size_t count) { return std::string(count, ' '); }

// The text is cut to the width first, so the subtractions cannot wrap below zero. An odd blank
// goes to the right: "End" in 20 leaves 17 blanks, 8 before and 9 after.
std::string centre(const std::string& text, size_t width) {
  const std::string cut = text.substr(0, width);
  const size_t before = (width - cut.size()) / 2;
  return blanks(before) + cut + blanks(width - cut.size() - before);
}

// The line size must be at least 20, or the unsigned subtraction wraps. The date, the blank, "
// PAGE " and a four-digit number take 19 characters, so a normal title line is one shorter than
// the line size; %4d is only a minimum width.
std::string pageTitle(const std::string& date, const std::string& title, size_t lineSize, int page) {
  char number[16];
  std::snprintf(number, sizeof number, "%4d", page);
  return date + " " + centre(title, lineSize - 20) + " PAGE " + number;
}

struct ReportRun {
  int exitCode = -1;
  std::string out;
  std::string err;
  Lines lines;       // the output file's lines, without their CR LF
  std::string date;  // as the first title line carries it
};

// The record must name in.txt and rep.txt in this directory, as baseRecord does, because those are
// the files written and read here.
ReportRun runReport(const TempDir& dir, const ReportRecord& record, const std::string& input) {
  // The date is taken before and after the run, since midnight may pass in between; either one is
  // accepted.
  const std::string before = todayPicture();
  dir.write("in.txt", input);
  dir.write("report.dir", record.encode());
  const auto result = runProgram(programPath("ZvRW"), {dir.file("report.dir")});
  const std::string after = todayPicture();
  ReportRun run{result.exitCode, result.out, result.err, {}, {}};
  const std::string bytes = dir.read("rep.txt");
  for (size_t start = 0; start < bytes.size();) {
    const size_t end = bytes.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    // EXPECT_NE does not stop the loop. Without this break, npos + 2 would wrap to 1 and the scan
    // would start over near the beginning without end.
    if (end == std::string::npos) break;
    run.lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  if (!run.lines.empty()) {
    run.date = run.lines[0].substr(0, 8);
    EXPECT_TRUE(run.date == before || run.date == after) << run.date;
  }
  return run;
}

// Sets just the two file names; all else keeps the defaults of ReportRecord until a test changes
// it.
ReportRecord baseRecord(const TempDir& dir) {
  ReportRecord record;
  record.inputFile = dir.file("in.txt");
  record.outputFile = dir.file("rep.txt");
  return record;
}

TEST(ReportProgram, SmallPagesWithAFooter) {
  TempDir dir;
  ReportRecord record = baseRecord(dir);
  record.lineSize = 20;
  record.pageLength = 7;  // one title, one footer: one report line a page
  // The title has line size - 20 characters, here none, so it vanishes from the expected pages.
  record.titles = {"Hidden at size 20", "", ""};
  record.footers = {"End", "", ""};
  // Heading, first column and width. The block is 3 + 3 blanks = 6 wide, so the margin is (20 - 6)
  // / 2 = 7.
  record.fields = {{"X", 1, 3, 0}};
  const ReportRun run = runReport(dir, record, "abcdef\r\nde\r\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string& d = run.date;
  const Lines expected = {
      d + "  PAGE    1", "", "        X    ", "       abc   ", "", "", "        End         ", kFormFeed,
      d + "  PAGE    2", "", "        X    ", "       de    ", "", "", "        End         ", kFormFeed,
  };
  EXPECT_EQ(run.lines, expected);
}

TEST(ReportProgram, FieldWiderThanItsHeadingAndTheReverse) {
  TempDir dir;
  ReportRecord record = baseRecord(dir);
  record.lineSize = 40;
  record.titles = {"Customers", "", ""};
  // Widths 10 and 6, block 22, margin 9.
  record.fields = {{"Name", 1, 10, 0}, {"Amount", 11, 5, 0}};
  const ReportRun run = runReport(dir, record, "Smith     ab\r\nJo\r\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // "Amount" is longer than its 5 columns, so that field becomes 6 wide and "ab" is centred in it.
  // The input line "Jo" ends before column 11, which leaves the second field blank.
  const Lines expected = {
      run.date + "      Customers       PAGE    1",
      "",
      blanks(9) + "   Name   " + "   " + "Amount" + "   ",
      blanks(9) + "Smith     " + "   " + "  ab  " + "   ",
      blanks(9) + "    Jo    " + "   " + blanks(6) + "   ",
  };
  EXPECT_EQ(run.lines, expected);
}

TEST(ReportProgram, FieldsWiderThanTheLineAreCut) {
  TempDir dir;
  ReportRecord record = baseRecord(dir);
  record.lineSize = 20;
  record.fields = {{"", 1, 30, 0}, {"Next", 31, 4, 0}};
  const std::string input = std::string(30, 'x') + "abcd\r\n";
  const ReportRun run = runReport(dir, record, input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The empty heading becomes FLD1, centred in 30 with 13 blanks before it. One blank of margin
  // makes 14, and the cut at 20 leaves two blanks after it. The second field starts beyond the cut
  // and is lost.
  const Lines expected = {run.date + "  PAGE    1", "", blanks(14) + "FLD1" + blanks(2),
                          std::string(" ").append(19, 'x')};
  EXPECT_EQ(run.lines, expected);
}

// Pages of one column, checked against the page arithmetic: T title lines, an
// empty line and the heading, E - 1 report lines, and with F footers the
// empty filler lines, one more empty line and the footers; a form-feed line
// between pages, and after the last one only when there are footers.
struct PageCase {
  const char* name;
  std::array<std::string, 3> titles;
  std::array<std::string, 3> footers;
  int pageLength;
  int inputLines;
  // Counted up to the last title that is not empty, so a gap still takes a line: "A", "", "C"
  // gives 3. It is 1 even when all are empty, as the first line carries the date and page number.
  int titleCount;   // T
  int footerCount;  // F
  int pages;
};

Lines expectedPages(const PageCase& c, const std::string& date) {
  const size_t lineSize = 40;
  // This is E, one more than the report lines a page holds. A length of 66 with three titles and
  // two footers gives 66 - 4 - 4 = 58, so 57 lines.
  const int pageBreak = c.pageLength - (c.titleCount + 1) - (c.footerCount ? c.footerCount + 2 : 0);
  const std::string margin = blanks(15);  // (40 - (6 + 3)) div 2
  Lines lines;
  int line = 0;
  for (int page = 1; page <= c.pages; ++page) {
    if (page > 1) lines.push_back(kFormFeed);
    lines.push_back(pageTitle(date, c.titles[0], lineSize, page));
    for (int t = 1; t < c.titleCount; ++t) lines.push_back(centre(c.titles[t], lineSize));
    lines.push_back("");
    lines.push_back(margin + " Item " + "   ");
    int onPage = 0;
    // onPage starts again on each page while line runs on through the whole input.
    for (; onPage < pageBreak - 1 && line < c.inputLines; ++onPage, ++line) {
      char text[16];
      // The remainder keeps the text at six characters, the width of the field; item99 is followed
      // by item00.
      std::snprintf(text, sizeof text, "item%02d", line % 100);
      lines.push_back(margin + text + "   ");
    }
    if (c.footerCount) {
      // A full page gets one filler line and a part-filled one gets more. With length 14 and three
      // footers E is 7, so 9 input lines leave 3 on page two and 4 fillers, and the page still has
      // 14 lines.
      for (int filler = onPage; filler < pageBreak; ++filler) lines.push_back("");
      lines.push_back("");
      for (int f = 0; f < c.footerCount; ++f) lines.push_back(centre(c.footers[f], lineSize));
    }
  }
  if (c.footerCount) lines.push_back(kFormFeed);
  return lines;
}

TEST(ReportProgram, PagesFollowThePageArithmetic) {
  // The page counts are written by hand, not computed: 130 lines at 63 a page fill two pages and
  // put 4 on a third.
  const PageCase cases[] = {
      {"one title, 63 lines a page", {"Sales", "", ""}, {}, 66, 130, 1, 0, 3},
      {"three titles and two footers, 57 lines a page", {"A", "B", "C"}, {"x", "y", ""}, 66, 120, 3, 2, 3},
      {"title 3 without title 2", {"A", "", "C"}, {}, 12, 20, 3, 0, 3},
      {"only footer 2", {"A", "", ""}, {"", "y", ""}, 12, 10, 1, 2, 2},
      {"footers on a part-filled last page", {"A", "", ""}, {"x", "", "z"}, 14, 9, 1, 3, 2},
      {"empty input without footers", {"A", "", ""}, {}, 12, 0, 1, 0, 1},
      {"empty input with footers", {"A", "", ""}, {"x", "", ""}, 12, 0, 1, 1, 1},
      {"exactly one page, no form feed", {"A", "", ""}, {}, 12, 9, 1, 0, 1},
      {"one line more than a page", {"A", "", ""}, {}, 12, 10, 1, 0, 2},
      {"the smallest page", {"", "", ""}, {}, 4, 3, 1, 0, 3},
  };
  for (const auto& c : cases) {
    TempDir dir;
    ReportRecord record = baseRecord(dir);
    record.lineSize = 40;
    record.pageLength = static_cast<int16_t>(c.pageLength);
    record.titles = c.titles;
    record.footers = c.footers;
    record.fields = {{"Item", 1, 6, 0}};
    std::string input;
    for (int i = 0; i < c.inputLines; ++i) {
      char text[16];
      std::snprintf(text, sizeof text, "item%02d\r\n", i % 100);
      input += text;
    }
    const ReportRun run = runReport(dir, record, input);
    ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
    EXPECT_EQ(run.lines, expectedPages(c, run.date)) << c.name;
    // Every page but a last one without footers is exactly the page length.
    std::vector<int> pageLengths{0};
    for (const auto& line : run.lines) {
      if (line == kFormFeed)
        pageLengths.push_back(0);
      else
        ++pageLengths.back();
    }
    // With footers the output ends in a form feed, which opens a count that no line follows; it is
    // not a page.
    if (pageLengths.back() == 0) pageLengths.pop_back();
    ASSERT_EQ(pageLengths.size(), static_cast<size_t>(c.pages)) << c.name;
    for (size_t p = 0; p < pageLengths.size(); ++p) {
      if (p + 1 < pageLengths.size() || c.footerCount) {
        EXPECT_EQ(pageLengths[p], c.pageLength) << c.name;
      }
    }
  }
}

TEST(ReportProgram, PageNumbersAbove9999MakeTheTitleLonger) {
  TempDir dir;
  ReportRecord record = baseRecord(dir);
  record.lineSize = 20;
  record.pageLength = 4;  // one report line a page
  std::string input;
  for (int i = 0; i < 10000; ++i) input += "x\r\n";
  const ReportRun run = runReport(dir, record, input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Each page is a title, an empty line, a heading and one report line, plus a form feed between
  // pages. The last page has none, hence the - 1, and page n starts at index (n - 1) * 5.
  ASSERT_EQ(run.lines.size(), 10000u * 5 - 1);
  EXPECT_EQ(run.lines[(9999 - 1) * 5], run.date + "  PAGE 9999");
  EXPECT_EQ(run.lines[(10000 - 1) * 5], run.date + "  PAGE 10000");
}

TEST(ReportProgram, EmptyOutputNameWritesStandardOutput) {
  TempDir dir;
  ReportRecord record = baseRecord(dir);
  record.outputFile.clear();
  record.lineSize = 20;
  dir.write("in.txt", "");
  dir.write("report.dir", record.encode());
  const auto result = runProgram(programPath("ZvRW"), {dir.file("report.dir")});
  EXPECT_EQ(result.exitCode, 0);
  // No fields: the heading line is the margin alone.
  EXPECT_EQ(result.out.substr(8), "  PAGE    1\r\n\r\n" + blanks(10) + "\r\n");
}

struct RefusalCase {
  int pageLength;
  int lineSize;
  std::array<std::string, 3> footers;
  const char* message;
};

TEST(ReportProgram, PageChecksComeBeforeAnyFile) {
  // The second row breaks both limits and expects the page message, which fixes the order of the
  // checks. In the last row one footer needs 3 lines and the title part 2, which leaves E at 0; 7
  // is the first length with room for a report line.
  const RefusalCase cases[] = {
      {2, 80, {}, "Page size < 3\n"},
      {2, 5, {}, "Page size < 3\n"},
      {66, 19, {}, "Line size < 20\n"},
      {66, 300, {}, "Line size > 255\n"},
      {5, 80, {"a", "", ""}, "Page size 5 leaves no room for a report line (at least 7 needed)\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    ReportRecord record = baseRecord(dir);
    // The input does not exist, so a message about the page shows that the sizes were checked
    // before it was opened.
    record.inputFile = dir.file("missing.txt");
    record.pageLength = static_cast<int16_t>(c.pageLength);
    record.lineSize = static_cast<int16_t>(c.lineSize);
    record.footers = c.footers;
    dir.write("report.dir", record.encode());
    const std::string message(c.message);
    // The line feed of the message is cut off and put back at the end, as the refusal is a single
    // line.
    const std::string refused = "ZvRW: the directive file " + dir.file("report.dir") + " is refused: " +
                                message.substr(0, message.size() - 1) + "\n";
    const auto result = runProgram(programPath("ZvRW"), {dir.file("report.dir")});
    EXPECT_EQ(result.exitCode, 1) << c.message;
    EXPECT_EQ(result.out, c.message);
    EXPECT_EQ(result.err, refused);
    EXPECT_FALSE(dir.exists("rep.txt")) << c.message;

    // A report meant for standard output leaves it empty.
    record.outputFile.clear();
    // The same record without an output name: the short message moves to standard error, ahead of
    // the refusal, so that it cannot be taken for report text.
    dir.write("report.dir", record.encode());
    const auto toConsole = runProgram(programPath("ZvRW"), {dir.file("report.dir")});
    EXPECT_EQ(toConsole.exitCode, 1) << c.message;
    EXPECT_EQ(toConsole.out, "");
    EXPECT_EQ(toConsole.err, c.message + refused);
  }
}

}  // namespace
}  // namespace ledgra
