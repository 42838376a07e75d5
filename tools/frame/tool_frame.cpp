/*
 * Takes a tool from its arguments to its exit code. runTool shows a banner when there are none;
 * otherwise it gets a record from options or a directive file, hands it to the tool's body, and
 * turns a failure into an exit code or lets it go on to runGuarded. The other functions serve
 * those bodies, opening the input and refusing an output that is also read. Their messages state
 * that nothing was written, so a body opens its inputs before it creates its output.
 */
#include "tools/frame/tool_frame.h"

#include <unistd.h>

#include <cerrno>

#include "platform/device_output.h"
#include "platform/file_handle.h"
#include "platform/file_identity.h"
#include "tools/frame/options/command_line.h"
#include "tools/frame/options/tool_options_run.h"

namespace ledgra {
namespace {

// " cannot be opened (file not found)" and the like, for a failed open.
std::string cannotBeOpened(const RuntimeError& error) {
  return std::string(" cannot be opened (") + dosErrorText(error.number()) + ")";
}

}  // namespace

RecordBytes readDirectiveRecord(const std::string& name, size_t size) {
  FileHandle file = openForReading(name);
  RecordBytes record(size);
  size_t got = 0;
  while (got < size) {
    const ssize_t done = ::read(file.fd(), record.data() + got, size - got);
    if (done < 0) {
      if (errno == EINTR) continue;
      throwFileError(errno, name);
    }
    // Zero means the file has ended. With a size of 200 and a file of 150 bytes, `got` reaches
    // 150, the next read gives 0, and the run ends here.
    if (done == 0)
      throw RuntimeError(kReadError, "directive file shorter than " + std::to_string(size) +
                                         " bytes: " + name);
    got += static_cast<size_t>(done);
  }
  return record;
}

void throwRecordFormatError(const std::string& directiveName, const RecordFormatError& error) {
  throw RuntimeError(kReadError, "directive file " + directiveName + " has a " + error.field() +
                                     " above " + std::to_string(kTableSlots));
}

namespace {

// The record from the options, or from the directive file the argument
// names, handed to `body`. "-x", "--x" and "@FILE" are options; a directive
// file of such a name is reached after "--" or as "./-x".
int runFromArguments(int argc, char** argv, const ToolInfo& info, const SettingsToolBody& body) {
  // argv[1] exists, because runTool has already answered a call without arguments with the banner.
  if (startsOptions(argv[1])) return runToolOptions(info, std::vector<std::string>(argv + 1, argv + argc), body);
  // For "-- -x" the name is the second argument. A "--" with nothing after it that gets this far
  // is itself taken as the name.
  const bool afterDashes = std::string_view(argv[1]) == "--" && argc > 2;
  const std::string directiveName = argv[afterDashes ? 2 : 1];
  RecordBytes record;
  try {
    record = readDirectiveRecord(directiveName, info.recordSize);
  } catch (const RuntimeError& error) {
    // A record too short is always the report; only the open may end with 1.
    if (info.directiveFailureExits1 && error.number() != kReadError)
      throw ToolFailure("the directive file " + directiveName + cannotBeOpened(error));
    throw;
  }
  return body(record, ToolSettings{}, directiveName);
}

}  // namespace

int runTool(int argc, char** argv, const ToolInfo& info, const ToolBody& body) {
  // The wrapper drops the settings. It may hold `body` by reference because the inner call
  // finishes before this one returns.
  return runTool(argc, argv, info,
                 SettingsToolBody([&](const RecordBytes& record, const ToolSettings&,
                                      const std::string& directiveName) { return body(record, directiveName); }));
}

int runTool(int argc, char** argv, const ToolInfo& info, const SettingsToolBody& body) {
  return runGuarded(info.program, [&] {
    if (argc < 2) {
      consoleWrite(info.bannerName);
      consoleWriteLine(info.version);
      consoleWriteLine(kMakerLine);
      consoleWriteLine(info.requiredLine);
      return 0;
    }
    try {
      const int exitCode = refusingLongLines(info.program, [&] { return runFromArguments(argc, argv, info, body); });
      // The form that throws, unlike the one below: when the line end cannot be written, the run
      // must not end with the body's exit code.
      endStatusLine();
      return exitCode;
    } catch (const ToolFailure& failure) {
      explainFailure(info.program, failure.what());
      return 1;
    } catch (...) {
      // Must not throw, or the error on its way to runGuarded would be replaced by one about the
      // console.
      endStatusLineIfPossible();
      throw;
    }
  });
}

int refusingLongLines(std::string_view program, const std::function<int()>& body) {
  try {
    return body();
  } catch (const LineTooLong& tooLong) {
    // This also ends an open status line, so runTool can treat the 1 returned next like an exit
    // code from the body itself.
    explainFailure(program, tooLong.what());
    return 1;
  }
}

TextReader openToolInput(const ToolInfo& info, const std::string& name) {
  try {
    return openTextInput(name);
  } catch (const RuntimeError& error) {
    if (!info.inputFailureExits1) throw;
    throw ToolFailure("the input file " + name + cannotBeOpened(error) + "; nothing was written");
  }
}

void refuseOutputOverInputs(const std::string& outputName, const std::string& directiveName,
                            std::initializer_list<ToolInput> inputs) {
  if (isDeviceName(outputName)) return;
  const auto output = regularFileIdentity(outputName);
  if (!output) return;  // standard output, or a file not there yet
  const auto refuse = [&](std::string_view role) {
    throw ToolFailure("the output file " + outputName + " is also the " + std::string(role) +
                      "; nothing was written");
  };
  if (regularFileIdentity(directiveName) == output) refuse("directive file");
  for (const ToolInput& input : inputs) {
    // Standard input is checked by its descriptor, as it has no name: a run with "< in.txt" that
    // names in.txt as its output is refused too.
    const auto identity = input.name.empty() ? regularFileIdentity(STDIN_FILENO) : regularFileIdentity(input.name);
    if (identity == output) refuse(input.role);
  }
}

TextWriter createToolOutput(const std::string& outputName, const std::string& directiveName,
                            std::initializer_list<ToolInput> inputs) {
  refuseOutputOverInputs(outputName, directiveName, inputs);
  return createTextOutput(outputName, ExistingFile::writtenOver);
}

}  // namespace ledgra
