#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/frame/options/option_table.h"

namespace ledgra {

// True when a tool's first argument starts its options rather than naming
// a directive file: "-x", "--x" or "@FILE"; "-" and "--" are no options.
bool startsOptions(std::string_view argument);

// The arguments with each "@FILE" replaced by the options in FILE: one
// option and its values a line, words quoted as /bin/sh quotes them, "#"
// lines and blank lines ignored, a trailing "\" dropped, and a first word
// that names `program` skipped (so `--print` output reads back as it is).
// A file that cannot be read or a broken quote is an OptionError.
std::vector<std::string> expandOptionFiles(std::span<const std::string> arguments, std::string_view program);

// The words of a /bin/sh command: blanks and line ends split them, quotes
// and "\" keep what they hold, "\" before a line end continues the line.
// A quote left open is an OptionError.
std::vector<std::string> splitShellWords(std::string_view line);

// `program` and the options as a script writes them: one option a line,
// each line but the last ended by " \", values quoted for /bin/sh.
std::string writeCommandLines(std::string_view program, const WrittenOptions& options);
// The same on one line, as a "#" comment can hold it: line ends and other
// control characters in values are written as "?".
std::string writeCommandLine(std::string_view program, const WrittenOptions& options);

}  // namespace ledgra
