#pragma once

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/tool_frame.h"
#include "tools/report/report_date.h"
#include "tools/report/report_layout.h"

namespace ledgra {

// Prints every input line as one report line, in pages with their header,
// page breaks, and footers when there are any.
void printReport(const ReportLayout& layout, TextReader& input, TextWriter& output);

// The report writer's run; `today` is the date its first title line carries.
int reportMain(int argc, char** argv, const CalendarDate& today);

}  // namespace ledgra
