#pragma once

#include <string>
#include <string_view>

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/records/csv_record.h"
#include "tools/frame/tool_frame.h"

namespace ledgra {

// Sets `out` to the comma-delimited line of `line`: each field quoted or as
// a bare number, joined by commas, however long that makes it.
void csvLine(const CsvRecord& record, std::string_view line, std::string& out);

// Writes one comma-delimited line per input line.
void convertToCsv(const CsvRecord& record, TextReader& input, TextWriter& output);

int csvMain(int argc, char** argv);

}  // namespace ledgra
