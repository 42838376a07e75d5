/*
 * Shortens a command line for showing, either by dropping the shell's own directory from the
 * program word or by cutting out the middle to fit a width.
 */
#include "shell/display_command.h"

#include <string_view>

#include "platform/shell_quote.h"

namespace ledgra {

std::string readableCommand(const std::string& commandLine, const std::string& shellDir) {
  if (shellDir.empty()) return commandLine;
  const std::string_view first = firstCommandWord(commandLine);
  std::string_view word = first;
  if (word.ends_with(' ')) word.remove_suffix(1);
  const std::string program = unquoteShellWord(word);
  if (!program.starts_with(shellDir)) return commandLine;
  const std::string name = program.substr(shellDir.size());
  if (name.empty() || name.find('/') != std::string::npos) return commandLine;
  return quoteForShell(name) + commandLine.substr(word.size());
}

std::string fitCommand(const std::string& command, size_t width) {
  if (command.size() <= width) return command;
  constexpr std::string_view kGap = " ...";
  const std::string_view first = firstCommandWord(command);
  if (first.size() + kGap.size() >= width) return command.substr(0, width);
  std::string_view program = first;
  if (program.ends_with(' ')) program.remove_suffix(1);
  // Positive, since the check above leaves room for the program, its blank and the gap: width 69
  // with a 7-character program gives 69 - 7 - 4 = 58.
  const size_t tail = width - program.size() - kGap.size();
  return std::string(program) + std::string(kGap) + command.substr(command.size() - tail);
}

}  // namespace ledgra
