#pragma once

#include <string>

#include "shell/shell.h"

namespace ledgra {

// The combine-lines action: asks for the number of lines per group and the
// separator, then runs the line combiner with input A redirected into it
// and its output into the output file.
void runCombineLines(Shell& shell);

// The combiner's command line before its redirections: the program of the
// shell's directory, the count as typed ("2" when nothing was typed) and
// the separator with its blanks encoded as "#", between double quotes.
std::string combinerCommandLine(const std::string& shellDir, const std::string& count,
                                const std::string& separator);

}  // namespace ledgra
