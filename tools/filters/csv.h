#pragma once

#include <string_view>

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/filters/bounded_line.h"
#include "tools/frame/records/csv_record.h"
#include "tools/frame/tool_frame.h"

namespace ledgra {

// Sets `out` to the comma-delimited line of `line`: each field quoted or as
// a bare number, joined by commas, kept to 255 characters.
void csvLine(const CsvRecord& record, std::string_view line, BoundedLine& out);

// Writes one comma-delimited line per input line.
void convertToCsv(const CsvRecord& record, TextReader& input, TextWriter& output);

int csvMain(int argc, char** argv);

}  // namespace ledgra
