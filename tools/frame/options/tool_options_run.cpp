/*
 * Runs a directive tool from its options. Option files are expanded first, then one walk over the
 * arguments separates the frame's own options from the tool's. Help, version and print are
 * answered in that order; otherwise the tool's options are parsed into a record and settings,
 * which are either saved as a directive file or handed to the tool's body.
 */
#include "tools/frame/options/tool_options_run.h"

#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/file_handle.h"
#include "tools/frame/options/command_line.h"
#include "tools/frame/options/program_page.h"
#include "tools/frame/tool_console.h"

namespace ledgra {
namespace {

// The name under which options stand in messages about a record.
constexpr const char* kFromOptions = "(options)";

// What the frame's own options ask for, and the tool's options without them.
struct FrameRequest {
  bool help = false;
  bool version = false;
  std::optional<std::string> print;
  std::optional<std::string> save;
  std::vector<std::string> toolArguments;
};

// Walks the tool's options and the frame's together, so that a value such
// as a title "--help" stays a value.
FrameRequest readFrameRequest(const ToolCommandLine& commandLine, std::span<const std::string> arguments) {
  std::vector<OptionDoc> docs = commandLine.options();
  // The tool's rows come first, so a row number below this count is the tool's and the rest are
  // the frame's.
  const size_t toolRows = docs.size();
  const std::span<const OptionDoc> frame = toolFrameOptions();
  docs.insert(docs.end(), frame.begin(), frame.end());
  FrameRequest request;
  walkOptions(docs, arguments, [&](size_t row, std::span<const std::string> values) {
    if (row < toolRows) {
      // The option goes on under its table name, so a short -k reaches the later parse as --key,
      // followed by its values.
      request.toolArguments.emplace_back(docs[row].name);
      request.toolArguments.insert(request.toolArguments.end(), values.begin(), values.end());
      return;
    }
    const std::string_view name = docs[row].name;
    if (name == "--help") request.help = true;
    if (name == "--version") request.version = true;
    std::optional<std::string>& file = name == "--print" ? request.print : request.save;
    if (name == "--print" || name == "--save") {
      if (file) throw OptionError(std::string(name) + " may be given once");
      file = values[0];
    }
  });
  if (request.print && (request.save || !request.toolArguments.empty()))
    throw OptionError("--print takes one directive file and nothing else");
  return request;
}

void writeRecordFile(const std::string& name, const RecordBytes& record) {
  const FileHandle file = createForWriting(name);
  size_t done = 0;
  while (done < record.size()) {
    // write may take fewer bytes than asked: if it takes 200 of 512, the next call starts at 200
    // with 312 left. A call interrupted by a signal is repeated.
    const ssize_t written = ::write(file.fd(), record.data() + done, record.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      throwFileError(errno, name, true);
    }
    done += static_cast<size_t>(written);
  }
}

int printDirective(const ToolInfo& info, const std::string& name) {
  const RecordBytes record = readDirectiveRecord(name, info.recordSize);
  WrittenOptions options;
  try {
    // The try is there to add the file's name to a format error. Nothing is printed until the
    // whole record has been turned into options.
    options = info.commandLine()->write(record);
  } catch (const RecordFormatError& error) {
    throwRecordFormatError(name, error);
  }
  consoleWrite(writeCommandLines(info.program, options));
  return 0;
}

}  // namespace

// Gives 0 when a frame option was answered, 2 for an OptionError, and otherwise what body returns.
int runToolOptions(const ToolInfo& info, std::span<const std::string> given, const SettingsToolBody& body) {
  ParsedOptions parsed;
  try {
    const FrameRequest request = readFrameRequest(*info.commandLine(), expandOptionFiles(given, info.program));
    if (request.help) {
      consoleWrite(helpText(toolPage(info)));
      return 0;
    }
    if (request.version) {
      consoleWrite(versionText(toolPage(info)));
      return 0;
    }
    if (request.print) return printDirective(info, *request.print);
    parsed = info.commandLine()->parseOptions(request.toolArguments);
    if (request.save) {
      // Tested before the file is created, so a refused --save leaves an existing file of that
      // name as it was.
      if (!parsed.beyondRecord.empty())
        throw OptionError("--save: a directive file cannot hold " + parsed.beyondRecord.front() +
                          "; run with the options instead (nothing was saved)");
      writeRecordFile(*request.save, parsed.record);
      return 0;
    }
  } catch (const OptionError& error) {
    explainFailure(info.program, error.what());
    return 2;
  }
  // Called outside the try, so an OptionError thrown by body is not turned into exit code 2 here.
  return body(parsed.record, parsed.settings, kFromOptions);
}

}  // namespace ledgra
