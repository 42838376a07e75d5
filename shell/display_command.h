#pragma once

#include <string>

namespace ledgra {

// The command line as a user would type it: a program of the shell's own
// directory `shellDir` named by its word alone ("ZvCalc2 Ledgra.clc"),
// the arguments as they stand. Any other command line is left as it is.
std::string readableCommand(const std::string& commandLine, const std::string& shellDir);

// `command` kept to `width` characters: a longer one keeps its program word
// and the end of its arguments, with "..." between them, so that the file
// it works on stays in sight.
std::string fitCommand(const std::string& command, size_t width);

}  // namespace ledgra
