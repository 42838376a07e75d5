#pragma once

#include <string>
#include <string_view>

namespace ledgra {

// One word of a /bin/sh command line that stands for exactly `text`: kept
// as it is when it holds only letters, digits and "/._-+,:@%=", otherwise
// put in single quotes (a quote inside becoming '\''). Empty text gives ''.
// A file name quoted so can never run a command.
std::string quoteForShell(std::string_view text);

// `text` placed between double quotes with "$", "`", "\" and '"' escaped,
// so that the shell hands the program exactly `text`.
std::string doubleQuoteForShell(std::string_view text);

// The command line up to and including its first blank outside quotes: the
// program word and the blank after it (the whole line when it has none).
std::string_view firstCommandWord(std::string_view line);

// The text that one /bin/sh word stands for: its single-quoted,
// double-quoted and backslash-escaped parts taken as the shell takes them.
// Only quoting is undone; nothing is expanded.
std::string unquoteShellWord(std::string_view word);

}  // namespace ledgra
