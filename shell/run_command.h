#pragma once

#include <string>
#include <string_view>

#include "shell/child_host.h"
#include "shell/shell_state.h"

namespace ledgra {

// The command line that asks for an interactive command interpreter.
inline constexpr const char* kDosShellCommand = "COMMAND";
// The first line of the interactive command interpreter's prompt.
inline constexpr const char* kDosShellPromptTitle = "Type EXIT to return to Ledgra";

// The command line that runs program `word` of the shell's directory with
// `argument`, each quoted for the command interpreter.
std::string programCommandLine(const std::string& shellDir, const std::string& word, const std::string& argument);

// Runs `state.commandLine` as a child program while the shell's screen is
// saved: the inputs are closed and, afterwards, opened again from their first
// line; the line combiner gets input A and the output file redirected; a
// failure to start for lack of memory shows message 8; the command becomes
// `lastCommand` and goes to the batch file when one is open; a key is waited
// for ("Any key to continue...") except after the interactive command
// interpreter. On return `commandLine` is empty.
void runCommand(ShellState& state, ChildHost& host);

// True when the command line's program (its first word) is the line
// combiner, which runCommand gives input A and the output file.
bool startsCombiner(std::string_view commandLine);

}  // namespace ledgra
