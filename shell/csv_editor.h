#pragma once

#include <string>

#include "shell/shell.h"
#include "tools/frame/records/csv_record.h"

namespace ledgra {

// The comma-delimited editor: column ranges marked on input A's sample,
// each written as trimmed text, a number or text as it stands, saved as a
// directive file and run with the comma-delimited tool.
void runCsvEditor(Shell& shell);

// The marked columns as a field of the type `type` chooses (1 " Trimmed
// Alpha ", 2 " Numeric", 3 " Alpha").
void makeCsvField(CsvField& field, const ShellState& state, int type);

// Each field's text of `sample` followed by one blank, kept to 255
// characters.
std::string csvPreview(const CsvRecord& record, const std::string& sample);

}  // namespace ledgra
