#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/frame/records/report_record.h"

namespace ledgra {

// What follows every column of the heading and report lines.
inline constexpr std::string_view kColumnGap = "   ";

// `text` cut to `width` and centred in it: (width - length) div 2 blanks
// before, the rest after.
std::string centred(std::string_view text, size_t width);

// The one-line message for a page geometry the report cannot be printed
// with, or nothing when it fits.
std::optional<std::string> pageSetupProblem(const ReportRecord& record);

// One column of the report: where its text comes from and how wide it is.
struct ReportColumn {
  uint8_t start = 0;  // 0: the column has a heading but no text
  uint8_t length = 0;
  size_t width = 0;   // the larger of the heading's length and `length`
};

// Everything derived from the record once, before the first page.
struct ReportLayout {
  size_t lineSize = 0;
  int titleCount = 1;   // title lines printed: 1 to 3
  int footerCount = 0;  // the number of the last footer set: 0 to 3
  int pageBreak = 0;    // the line counter value that ends a page
  std::string margin;
  std::vector<ReportColumn> columns;
  std::string titleOne;                // the page number follows it
  std::vector<std::string> moreTitles; // title lines 2 to titleCount
  std::vector<std::string> footers;    // footer lines 1 to footerCount
  std::string headingLine;
};

// Derives the layout of a record that pageSetupProblem accepted; `date` is
// today's date by its picture.
ReportLayout makeReportLayout(const ReportRecord& record, const std::string& date);

}  // namespace ledgra
