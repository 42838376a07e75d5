/*
 * Checks the layout arithmetic with small tables and hand-worked strings. Most tests fill a
 * record, derive its layout and compare the counts, widths and finished lines. The page setup test
 * looks only at the message, including which one wins when several limits are broken.
 */
#include "tools/report/report_layout.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

// At width 5 "ab" has three blanks to share: 3 / 2 = 1 goes before and 2 after.
TEST(ReportLayout, CentringCutsThenPutsTheOddBlankAfter) {
  const std::tuple<const char*, size_t, const char*> cases[] = {
      {"ab", 6, "  ab  "}, {"ab", 5, " ab  "}, {"abc", 3, "abc"}, {"abcdef", 4, "abcd"},
      {"", 3, "   "},      {"x", 0, ""},
  };
  for (const auto& [text, width, expected] : cases) EXPECT_EQ(centred(text, width), expected);
}

// Titles and footers with gaps are the point of these cases: the position of the last text set
// counts, not how many are set. A lone third footer gives 3 footers and a break at 66 - 2 - 5 =
// 59.
struct CountCase {
  std::array<std::string, 3> titles;
  std::array<std::string, 3> footers;
  int titleCount;
  int footerCount;
  int pageBreak;  // at page length 66
};

TEST(ReportLayout, TitleAndFooterCountsAndPageBreak) {
  const CountCase cases[] = {
      {{"", "", ""}, {"", "", ""}, 1, 0, 64},
      {{"a", "b", ""}, {"", "", ""}, 2, 0, 63},
      {{"a", "", "c"}, {"", "", ""}, 3, 0, 62},
      {{"a", "", "c"}, {"x", "y", ""}, 3, 2, 58},
      {{"", "", ""}, {"", "y", ""}, 1, 2, 60},
      {{"", "", ""}, {"", "", "z"}, 1, 3, 59},
  };
  for (const auto& c : cases) {
    ReportRecord record;
    record.titles = c.titles;
    record.footers = c.footers;
    const ReportLayout layout = makeReportLayout(record, "01/02/03");
    EXPECT_EQ(layout.titleCount, c.titleCount);
    EXPECT_EQ(layout.footerCount, c.footerCount);
    EXPECT_EQ(layout.pageBreak, c.pageBreak);
    // The first title is part of titleOne, so only the others are listed here.
    EXPECT_EQ(layout.moreTitles.size(), static_cast<size_t>(c.titleCount - 1));
    ASSERT_EQ(layout.footers.size(), static_cast<size_t>(c.footerCount));
    // Empty footers before the last one are padded to the full line as well; 80 is the line size
    // the record starts with.
    for (const auto& footer : layout.footers) EXPECT_EQ(footer.size(), 80u);
  }
}

TEST(ReportLayout, WidthsMarginAndHeadingLine) {
  ReportRecord record;
  record.lineSize = 40;
  record.fields = {{"Name", 1, 10, 0}, {"Amount", 11, 5, 99}, {"", 16, 2, 0}};
  const ReportLayout layout = makeReportLayout(record, "01/02/03");
  ASSERT_EQ(layout.columns.size(), 3u);
  EXPECT_EQ(layout.columns[0].width, 10u);
  EXPECT_EQ(layout.columns[1].width, 6u);  // the stored width is not used
  EXPECT_EQ(layout.columns[2].width, 4u);  // "FLD3"
  // Block width 13 + 9 + 7 = 29, margin (40 - 29) div 2 = 5.
  EXPECT_EQ(layout.margin, "     ");
  // Margin 5 plus the 3 blanks that centre "Name" in 10 make the 8 in front. The gap after the
  // last column is part of the line.
  EXPECT_EQ(layout.headingLine, "        Name      Amount   FLD3   ");

  record.fields.assign(6, {"", 1, 9, 0});  // 72 columns, cut at 40
  const ReportLayout wide = makeReportLayout(record, "01/02/03");
  // The block is capped at 40, so the centring gives 0 and the minimum margin of one blank
  // applies.
  EXPECT_EQ(wide.margin, " ");
  EXPECT_EQ(wide.headingLine.size(), 40u);
}

TEST(ReportLayout, FirstTitleLine) {
  ReportRecord record;
  record.lineSize = 20;
  record.titles = {"Sales", "", ""};
  // At line size 20 the title's width is 20 - 20 = 0, so "Sales" vanishes and the two blanks
  // around it meet.
  EXPECT_EQ(makeReportLayout(record, "12/31/99").titleOne, "12/31/99  PAGE ");
  record.lineSize = 30;
  // Ten columns for the title: "Sales" gets 2 blanks before and 3 after, besides the fixed blank
  // on either side.
  EXPECT_EQ(makeReportLayout(record, "12/31/99").titleOne, "12/31/99   Sales    PAGE ");
}

// Empty braces for titles and footers mean one title line and no footers, so the page break is
// pageLength - 2.
struct ProblemCase {
  int pageLength;
  int lineSize;
  std::array<std::string, 3> titles;
  std::array<std::string, 3> footers;
  std::optional<std::string> problem;
};

TEST(ReportLayout, PageSetupProblems) {
  const ProblemCase cases[] = {
      {2, 80, {}, {}, "Page size < 3"},
      {2, 10, {}, {}, "Page size < 3"},  // the page length is tested first
      {-5, 80, {}, {}, "Page size < 3"},
      {3, 80, {}, {}, "Page size 3 leaves no room for a report line (at least 4 needed)"},
      {4, 80, {}, {}, std::nullopt},
      {10, 80, {"a", "b", "c"}, {"", "", "z"},
       "Page size 10 leaves no room for a report line (at least 11 needed)"},
      {11, 80, {"a", "b", "c"}, {"", "", "z"}, std::nullopt},
      {66, 19, {}, {}, "Line size < 20"},
      {3, 10, {}, {}, "Line size < 20"},  // before the room for a report line
      {66, 20, {}, {}, std::nullopt},
      {66, 255, {}, {}, std::nullopt},
      {66, 256, {}, {}, "Line size > 255"},
  };
  for (const auto& c : cases) {
    ReportRecord record;
    record.pageLength = static_cast<int16_t>(c.pageLength);
    record.lineSize = static_cast<int16_t>(c.lineSize);
    record.titles = c.titles;
    record.footers = c.footers;
    EXPECT_EQ(pageSetupProblem(record), c.problem) << c.pageLength << " " << c.lineSize;
  }
}

}  // namespace
}  // namespace ledgra
