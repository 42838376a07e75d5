/*
 * Prints the lines of a text file as columns on numbered pages. reportMain decodes the record, has
 * its page setup checked, builds the layout and opens the files; ReportPrinter then does the
 * printing. Its line counter decides when a page ends, and each header sets that counter back to 1
 * and moves the page number on.
 */
#include "tools/report/report.h"

#include <string>

#include "tools/frame/column_text.h"
#include "tools/frame/records/report_record.h"

namespace ledgra {

namespace {

constexpr std::string_view kFormFeedLine = "\f";

// Writes the pages, counting report lines on the current page from 1.
class ReportPrinter {
 public:
  ReportPrinter(const ReportLayout& layout, TextWriter& output) : layout_(layout), output_(output) {}

  void run(TextReader& input) {
    writeHeader();
    std::string line;
    while (input.readLine(line)) {
      // Tested before a line is written, so a new page begins only when a line is there for it.
      // With a pageBreak of 3, lines go out at counters 1 and 2, and the third line opens the next
      // page.
      if (lineCounter_ == layout_.pageBreak) endPage(/*newPageFollows=*/true);
      writeReportLine(line);
      ++lineCounter_;
    }
    // Without footers the last page simply stops, with no form feed.
    if (layout_.footerCount != 0) endPage(/*newPageFollows=*/false);
  }

 private:
  void writeHeader() {
    std::string pageNumber = std::to_string(pageNumber_);
    // Pads to four places on the left: 7 becomes "   7", while 12345 is written whole.
    if (pageNumber.size() < 4) pageNumber.insert(0, 4 - pageNumber.size(), ' ');
    output_.write(layout_.titleOne);
    output_.writeLine(pageNumber);
    for (const std::string& title : layout_.moreTitles) output_.writeLine(title);
    output_.writeLine("");
    output_.writeLine(layout_.headingLine);
    lineCounter_ = 1;
    ++pageNumber_;
  }

  // Fills the page with empty lines up to the footers, then the form feed.
  void endPage(bool newPageFollows) {
    if (layout_.footerCount != 0) {
      // Brings the footers to the same place on short and full pages. With a pageBreak of 3, one
      // report line is followed by two empty lines here, and two report lines by one.
      for (int counter = lineCounter_; counter <= layout_.pageBreak; ++counter) output_.writeLine("");
      output_.writeLine("");
      for (const std::string& footer : layout_.footers) output_.writeLine(footer);
    }
    output_.writeLine(kFormFeedLine);
    if (newPageFollows) writeHeader();
  }

  void writeReportLine(const std::string& inputLine) {
    reportLine_ = layout_.margin;
    for (const ReportColumn& column : layout_.columns) {
      // A start of 0 marks an unused column, which takes no width and no gap.
      if (column.start == 0) continue;
      reportLine_ += centred(columnText(inputLine, column.start, column.length), column.width);
      reportLine_ += kColumnGap;
      // Further columns would fall wholly beyond the cut made below.
      if (reportLine_.size() >= layout_.lineSize) break;
    }
    output_.writeLine(std::string_view(reportLine_).substr(0, layout_.lineSize));
  }

  const ReportLayout& layout_;
  TextWriter& output_;
  int pageNumber_ = 1;
  int lineCounter_ = 1;
  std::string reportLine_;
};

}  // namespace

void printReport(const ReportLayout& layout, TextReader& input, TextWriter& output) {
  ReportPrinter(layout, output).run(input);
}

int reportMain(int argc, char** argv, const CalendarDate& today) {
  return runTool(argc, argv, toolInfo(ToolId::report), [&](const RecordBytes& bytes, const std::string& directiveName) {
    const ReportRecord record = decodeDirective<ReportRecord>(bytes, directiveName);
    routeStatusFor(record.outputFile);
    // Comes before any file is opened, so a refused setup leaves an existing output file as it
    // was.
    if (const auto problem = pageSetupProblem(record)) {
      statusWriteLine(*problem);
      throw ToolFailure("the directive file " + directiveName + " is refused: " + *problem);
    }
    const ReportLayout layout = makeReportLayout(record, datePicture(today));
    TextReader input = openTextInput(record.inputFile);
    TextWriter output = createToolOutput(record.outputFile, directiveName, {{"input file", record.inputFile}});
    printReport(layout, input, output);
    output.close();
    return 0;
  });
}

}  // namespace ledgra
