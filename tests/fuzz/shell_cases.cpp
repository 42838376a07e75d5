#include "tests/fuzz/shell_cases.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/combine_editor.h"
#include "shell/run_command.h"
#include "platform/shell_quote.h"
#include "tests/fuzz/fuzz_support.h"
#include "tools/filters/comb.h"
#include "tools/frame/tool_catalogue.h"

namespace ledgra::fuzz {
namespace {

bool safeUnquoted(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("/._-+,:@%=").find(c) != std::string_view::npos;
}

// Reads the words of `line` as /bin/sh does, for the quoting the shell
// writes: unquoted characters that need no quoting, single quotes, double
// quotes with backslash before $ ` " and \, and a backslash before one
// character; words separated by single blanks. Nothing when the line holds
// anything else, anything the shell would expand or treat as an operator.
std::optional<std::vector<std::string>> readShellWords(std::string_view line) {
  std::vector<std::string> words(1);
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    std::string& word = words.back();
    if (c == ' ') {
      words.emplace_back();
    } else if (c == '\'') {
      const size_t close = line.find('\'', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      word.append(line.substr(i + 1, close - i - 1));
      i = close;
    } else if (c == '"') {
      for (++i;; ++i) {
        if (i >= line.size() || line[i] == '$' || line[i] == '`') return std::nullopt;
        if (line[i] == '"') break;
        if (line[i] == '\\') {
          if (++i >= line.size() || std::string_view("$`\"\\").find(line[i]) == std::string_view::npos)
            return std::nullopt;
        }
        word += line[i];
      }
    } else if (c == '\\') {
      if (++i >= line.size() || line[i] == '\n') return std::nullopt;
      word += line[i];
    } else if (safeUnquoted(c)) {
      word += c;
    } else {
      return std::nullopt;
    }
  }
  return words;
}

// The command line's program is the combiner: its file name is the
// combiner's command word.
bool namesCombiner(std::string_view program) {
  const std::string_view combiner = toolInfo(ToolId::combine).commandWord;
  if (!program.ends_with(combiner)) return false;
  program.remove_suffix(combiner.size());
  return program.empty() || program.back() == '/';
}

}  // namespace

void quoteShellWords(const uint8_t* data, size_t size) {
  InputBytes input(data, size);
  const std::string directory = input.untilZero(), word = input.untilZero(), argument = input.untilZero(),
                    separator = input.untilZero(), line = input.rest();
  using Words = std::vector<std::string>;

  check(readShellWords(quoteForShell(argument)) == Words{argument});
  check(readShellWords(doubleQuoteForShell(argument)) == Words{argument});

  const std::string program = directory + word;
  const std::string command = programCommandLine(directory, word, argument);
  check(readShellWords(command) == Words{program, argument});
  check(firstCommandWord(command) == quoteForShell(program) + " ");
  check(startsCombiner(command) == namesCombiner(program));

  // The combiner's line: its separator comes through the shell and the
  // combiner's decoding with its blanks; a "#" arrives as a blank too and a
  // double quote is dropped, as the combiner decodes them.
  const auto combiner = readShellWords(combinerCommandLine(directory, argument, separator));
  check(combiner && combiner->size() == 3);
  check(startsCombiner(combinerCommandLine(directory, argument, separator)) == namesCombiner((*combiner)[0]));
  std::string expected = separator;
  std::erase(expected, '"');
  std::replace(expected.begin(), expected.end(), '#', ' ');
  check(decodeSeparator((*combiner)[2]) == expected);

  // Any line: the first word is where the line starts.
  check(line.starts_with(firstCommandWord(line)));
  startsCombiner(line);
}

std::string shellWordsSeed() {
  return std::string("/opt/my tools/") + '\0' + "ZvComb" + '\0' + "it's $HOME" + '\0' + " | \"" + '\0' +
         "'/opt/my tools/ZvComb' 3 \"#|#\"";
}

}  // namespace ledgra::fuzz
