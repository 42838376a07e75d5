#include "tools/frame/options/tool_options_run.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/file_handle.h"
#include "tools/frame/options/command_line.h"
#include "tools/frame/options/program_page.h"

namespace ledgra {
namespace {

// The name under which options stand in messages about a record.
constexpr const char* kFromOptions = "(options)";

bool asks(std::span<const std::string> arguments, std::initializer_list<std::string_view> names) {
  return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
    return std::find(names.begin(), names.end(), argument) != names.end();
  });
}

// Takes "--save FILE" out of `arguments`.
std::optional<std::string> takeSaveName(std::vector<std::string>& arguments) {
  const auto at = std::find(arguments.begin(), arguments.end(), "--save");
  if (at == arguments.end()) return std::nullopt;
  if (at + 1 == arguments.end()) throw OptionError("--save needs FILE");
  std::string name = *(at + 1);
  arguments.erase(at, at + 2);
  if (std::find(arguments.begin(), arguments.end(), "--save") != arguments.end())
    throw OptionError("--save may be given once");
  return name;
}

void writeRecordFile(const std::string& name, const RecordBytes& record) {
  const FileHandle file = createForWriting(name);
  size_t done = 0;
  while (done < record.size()) {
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
    options = info.commandLine()->write(record);
  } catch (const RecordFormatError& error) {
    throwRecordFormatError(name, error);
  }
  consoleWrite(writeCommandLines(info.program, options));
  return 0;
}

}  // namespace

int runToolOptions(const ToolInfo& info, std::span<const std::string> given, const ToolBody& body) {
  RecordBytes record;
  try {
    std::vector<std::string> arguments = expandOptionFiles(given, info.program);
    if (asks(arguments, {"--help", "-h"})) {
      consoleWrite(helpText(toolPage(info)));
      return 0;
    }
    if (asks(arguments, {"--version"})) {
      consoleWrite(versionText(toolPage(info)));
      return 0;
    }
    if (asks(arguments, {"--print"})) {
      if (arguments.size() != 2 || arguments[0] != "--print") throw OptionError("--print takes one directive file and nothing else");
      return printDirective(info, arguments[1]);
    }
    const std::optional<std::string> saveName = takeSaveName(arguments);
    record = info.commandLine()->parse(arguments);
    if (saveName) {
      writeRecordFile(*saveName, record);
      return 0;
    }
  } catch (const OptionError& error) {
    reportOptionError(info.program, error.what());
    return 2;
  }
  return body(record, kFromOptions);
}

}  // namespace ledgra
