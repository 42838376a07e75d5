/*
 * Turns a report record into the fixed texts and measures its pages are printed with.
 * pageSetupProblem has to accept the record before makeReportLayout sees it, because the layout
 * subtracts from the line size in unsigned arithmetic. Both take their title count, footer count
 * and page break from the same helpers, so the check and the layout agree.
 */
#include "tools/report/report_layout.h"

#include <algorithm>

namespace ledgra {
namespace {

constexpr int kMinPageLength = 3;
constexpr int kMinLineSize = 20;
constexpr int kMaxLineSize = 255;

// The last title that is not empty decides: {"a", "", "c"} counts 3 and keeps the empty line
// between. Without titles the count is still 1, as the first line also carries date and page
// number.
int titleCount(const ReportRecord& record) {
  if (!record.titles[2].empty()) return 3;
  if (!record.titles[1].empty()) return 2;
  return 1;
}

int footerCount(const ReportRecord& record) {
  for (int i = 3; i > 0; --i)
    if (!record.footers[i - 1].empty()) return i;
  return 0;
}

// The header takes the titles, an empty line and the heading line; with
// footers the page end adds an empty line, the footers and one more line.
int pageBreak(int pageLength, int titles, int footers) {
  return pageLength - (titles + 1) - (footers != 0 ? footers + 2 : 0);
}

std::string headingOf(const ReportField& field, size_t number) {
  return field.heading.empty() ? "FLD" + std::to_string(number) : field.heading;
}

}  // namespace

std::string centred(std::string_view text, size_t width) {
  // Cutting first keeps the unsigned width - size below from wrapping.
  text = text.substr(0, width);
  const size_t before = (width - text.size()) / 2;
  std::string line(before, ' ');
  line += text;
  line.append(width - line.size(), ' ');
  return line;
}

std::optional<std::string> pageSetupProblem(const ReportRecord& record) {
  if (record.pageLength < kMinPageLength) return "Page size < 3";
  if (record.lineSize < kMinLineSize) return "Line size < 20";
  // A page must hold at least one report line, or pages never break.
  const int titles = titleCount(record);
  const int footers = footerCount(record);
  if (pageBreak(record.pageLength, titles, footers) < 2) {
    // Each extra page line raises the break by one, and 2 is the smallest accepted. Page length 3
    // with one title breaks at 1, so 3 + 2 - 1 = 4 lines are needed.
    const int needed = record.pageLength + 2 - pageBreak(record.pageLength, titles, footers);
    return "Page size " + std::to_string(record.pageLength) +
           " leaves no room for a report line (at least " + std::to_string(needed) + " needed)";
  }
  if (record.lineSize > kMaxLineSize) return "Line size > 255";
  return std::nullopt;
}

ReportLayout makeReportLayout(const ReportRecord& record, const std::string& date) {
  ReportLayout layout;
  layout.lineSize = static_cast<size_t>(record.lineSize);
  layout.titleCount = titleCount(record);
  layout.footerCount = footerCount(record);
  layout.pageBreak = pageBreak(record.pageLength, layout.titleCount, layout.footerCount);

  size_t blockWidth = 0;
  std::vector<std::string> headings;
  for (size_t i = 0; i < record.fields.size(); ++i) {
    const ReportField& field = record.fields[i];
    headings.push_back(headingOf(field, i + 1));
    const size_t width = std::max<size_t>(headings.back().size(), field.length);
    layout.columns.push_back({field.start, field.length, width});
    blockWidth += width + kColumnGap.size();
  }
  // Without this cap a block wider than the line would make the subtraction below wrap to a huge
  // margin.
  blockWidth = std::min(blockWidth, layout.lineSize);
  layout.margin.assign(std::max<size_t>((layout.lineSize - blockWidth) / 2, 1), ' ');

  // Date picture 8, blank 1, title and " PAGE " 6 come to lineSize - 5, which leaves five columns
  // for the page number.
  layout.titleOne = date + " " + centred(record.titles[0], layout.lineSize - 20) + " PAGE ";
  for (int i = 1; i < layout.titleCount; ++i)
    layout.moreTitles.push_back(centred(record.titles[i], layout.lineSize));
  for (int i = 0; i < layout.footerCount; ++i)
    layout.footers.push_back(centred(record.footers[i], layout.lineSize));

  layout.headingLine = layout.margin;
  for (size_t i = 0; i < headings.size(); ++i) {
    layout.headingLine += centred(headings[i], layout.columns[i].width);
    layout.headingLine += kColumnGap;
  }
  layout.headingLine.resize(std::min(layout.headingLine.size(), layout.lineSize));
  return layout;
}

}  // namespace ledgra
