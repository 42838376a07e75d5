#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/runtime_error.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/record_codec.h"
#include "tools/frame/tool_catalogue.h"
#include "tools/frame/tool_console.h"
#include "tools/frame/tool_settings.h"

namespace ledgra {

// Banner line 2, the same in every tool.
inline constexpr std::string_view kMakerLine = "Ledgra data tools for fixed-column text files";

// A failure that the tool explains in words and ends on with exit code 1:
// thrown from the open paths, turned by runTool into the one line on
// standard error that names the program ("ZvTU: " + the text).
class ToolFailure : public std::runtime_error {
 public:
  explicit ToolFailure(const std::string& text) : std::runtime_error(text) {}
};

// Reads the first `size` bytes of the directive file; a shorter file is
// run-time error 100.
RecordBytes readDirectiveRecord(const std::string& name, size_t size);

// The frame's first steps for every tool: the banner when there is no
// argument, then the directive record, then `body` with the record and the
// directive file's name. Returns the exit code.
using ToolBody = std::function<int(const RecordBytes& record, const std::string& directiveName)>;
int runTool(int argc, char** argv, const ToolInfo& info, const ToolBody& body);
// The same for a tool that takes settings beyond its record: the options
// may give them, a directive file leaves them at their defaults.
using SettingsToolBody =
    std::function<int(const RecordBytes& record, const ToolSettings& settings, const std::string& directiveName)>;
int runTool(int argc, char** argv, const ToolInfo& info, const SettingsToolBody& body);

// Runs `body`; a line too long for the reader ends the tool with exit code 1
// and one line on standard error that names the program, the file and the
// line, for example "ZvFind: line 12 of in.txt is longer than 67108864
// characters". The line is never cut.
int refusingLongLines(std::string_view program, const std::function<int()>& body);

// Decodes a record; a broken format (a count above 50) becomes run-time
// error 100 naming the directive file and the field.
template <class Record>
Record decodeDirective(const RecordBytes& bytes, const std::string& directiveName);

// Opens the input named by a record. In the tools whose input failure is
// exit code 1 a failure is a ToolFailure saying why; otherwise it is the
// run-time error report.
TextReader openToolInput(const ToolInfo& info, const std::string& name);

// A file the tool reads, and how its messages call it ("input file",
// "input file B"). An empty name is standard input.
struct ToolInput {
  std::string_view role;
  const std::string& name;
};

// Creates the tool's output as createTextOutput does, writing an existing
// file over in place (ExistingFile::writtenOver), after making sure it
// is none of the files the tool reads: not the directive file, not one of
// `inputs`, by whatever name, "./" prefix, symbolic or hard link. Creating
// it would empty that input before it is read, so instead the tool ends
// with a ToolFailure ("the output file in.txt is also the input file;
// nothing was written") and nothing is created. A device (CON, LST, AUX)
// and standard output are never one of the inputs.
TextWriter createToolOutput(const std::string& outputName, const std::string& directiveName,
                            std::initializer_list<ToolInput> inputs);
// The check alone, for a tool that creates its output later.
void refuseOutputOverInputs(const std::string& outputName, const std::string& directiveName,
                            std::initializer_list<ToolInput> inputs);

// The whole frame for the filter tools: names at offsets 0 and 80, one input,
// one output, and `process` doing the tool's work between opening and
// closing them.
template <class Record>
using FilterProcess = std::function<void(Record& record, TextReader& input, TextWriter& output)>;

template <class Record>
using SettingsFilterProcess =
    std::function<void(Record& record, const ToolSettings& settings, TextReader& input, TextWriter& output)>;

template <class Record>
int runFilterTool(int argc, char** argv, const ToolInfo& info, const SettingsFilterProcess<Record>& process) {
  return runTool(
      argc, argv, info,
      SettingsToolBody([&](const RecordBytes& bytes, const ToolSettings& settings, const std::string& directiveName) {
        Record record = decodeDirective<Record>(bytes, directiveName);
        TextReader input = openToolInput(info, record.inputFile);
        TextWriter output = createToolOutput(record.outputFile, directiveName, {{"input file", record.inputFile}});
        process(record, settings, input, output);
        output.close();
        return 0;
      }));
}

template <class Record>
int runFilterTool(int argc, char** argv, const ToolInfo& info, const FilterProcess<Record>& process) {
  return runFilterTool<Record>(
      argc, argv, info,
      SettingsFilterProcess<Record>([&](Record& record, const ToolSettings&, TextReader& input, TextWriter& output) {
        process(record, input, output);
      }));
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
