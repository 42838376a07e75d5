#pragma once

#include "shell/shell.h"
#include "tools/frame/records/report_record.h"

namespace ledgra {

// The report-writer editor: titles and footers, the line size and page
// length, and the report's fields marked on input A's sample with their
// headings, saved as a directive file and run with the report writer.
void runReportEditor(Shell& shell);

}  // namespace ledgra
