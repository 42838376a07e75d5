/*
 * Translates a tool's command line into readable options: the first shell word finds the tool, the
 * second names the directive file, and the tool's own option writer turns the record into text.
 */
#include "shell/readable_command.h"

#include "tools/frame/options/command_line.h"
#include "tools/frame/tool_frame.h"

namespace ledgra {
namespace {

const ToolInfo* toolStartedBy(std::string_view program) {
  const size_t slash = program.rfind('/');
  // "/opt/ledgra/bin/ZvFind2" is compared as "ZvFind2"; without a slash the whole word is.
  const std::string_view word = program.substr(slash == std::string_view::npos ? 0 : slash + 1);
  for (const ToolInfo& tool : toolCatalogue())
    if (tool.takesDirective() && tool.commandWord == word) return &tool;
  return nullptr;
}

}  // namespace

std::string readableCommandComment(const std::string& commandLine) {
  // These failures while splitting, reading or writing all end in the empty result.
  try {
    const std::vector<std::string> words = splitShellWords(commandLine);
    const ToolInfo* tool = words.size() == 2 ? toolStartedBy(words[0]) : nullptr;
    if (!tool) return "";
    const RecordBytes record = readDirectiveRecord(words[1], tool->recordSize);
    return "# " + writeCommandLine(tool->program, tool->commandLine()->write(record));
  } catch (const OptionError&) {
  } catch (const RuntimeError&) {
  } catch (const RecordFormatError&) {
  }
  return "";
}

}  // namespace ledgra
