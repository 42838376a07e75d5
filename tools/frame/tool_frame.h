#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime_error.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/record_codec.h"
#include "tools/frame/tool_catalogue.h"

namespace ledgra {

// Banner line 2, the same in every tool.
inline constexpr std::string_view kMakerLine = "Ledgra data tools for fixed-column text files";

// Writes text to the console (standard output) at once, unbuffered.
void consoleWrite(std::string_view text);
void consoleWriteLine(std::string_view text);

// Reads the first `size` bytes of the directive file; a shorter file is
// run-time error 100.
RecordBytes readDirectiveRecord(const std::string& name, size_t size);

// The frame's first steps for every tool: the banner when there is no
// argument, then the directive record, then `body` with the record and the
// directive file's name. Returns the exit code.
using ToolBody = std::function<int(const RecordBytes& record, const std::string& directiveName)>;
int runTool(int argc, char** argv, const ToolInfo& info, const ToolBody& body);

// Runs `body`; a line too long for the reader ends the tool with exit code 1
// and one line on standard error that names the program, the file and the
// line, for example "ZvFind: line 12 of in.txt is longer than 67108864
// characters". The line is never cut.
int refusingLongLines(std::string_view program, const std::function<int()>& body);

// Decodes a record; a broken format (a count above 50) becomes run-time
// error 100 naming the directive file and the field.
template <class Record>
Record decodeDirective(const RecordBytes& bytes, const std::string& directiveName);

// Opens the input named by a record. Returns false when the tool ends with
// exit code 1 instead of the error report.
bool openToolInput(const ToolInfo& info, const std::string& name, TextReader& reader);

// The whole frame for the filter tools: names at offsets 0 and 80, one input,
// one output, and `process` doing the tool's work between opening and
// closing them.
template <class Record>
using FilterProcess = std::function<void(Record& record, TextReader& input, TextWriter& output)>;

template <class Record>
int runFilterTool(int argc, char** argv, const ToolInfo& info, const FilterProcess<Record>& process) {
  return runTool(argc, argv, info, [&](const RecordBytes& bytes, const std::string& directiveName) {
    Record record = decodeDirective<Record>(bytes, directiveName);
    TextReader input(memorySource({}));
    if (!openToolInput(info, record.inputFile, input)) return 1;
    TextWriter output = createTextOutput(record.outputFile);
    process(record, input, output);
    output.close();
    return 0;
  });
}

[[noreturn]] void throwRecordFormatError(const std::string& directiveName, const RecordFormatError& error);

template <class Record>
Record decodeDirective(const RecordBytes& bytes, const std::string& directiveName) {
  try {
    return Record::decode(RecordReader(bytes));
  } catch (const RecordFormatError& error) {
    throwRecordFormatError(directiveName, error);
  }
}

}  // namespace ledgra
