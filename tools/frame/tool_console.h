#pragma once

#include <string>
#include <string_view>

#include "platform/stream_names.h"

namespace ledgra {

// Writes text to the console (standard output) at once, unbuffered.
void consoleWrite(std::string_view text);
void consoleWriteLine(std::string_view text);

// A tool's progress and status texts ("reading, ", "Writing out.txt...",
// why a sort failed). They go to the console, standard output, unless the
// tool's data goes there too (its output is named "CON" or left empty):
// then to standard error, so that standard output holds only data.
// `routeStatusFor` chooses by the tool's output name; until it is called
// the texts go to standard output.
void routeStatusFor(const std::string& outputName);
void statusWrite(std::string_view text);
void statusWriteLine(std::string_view text);

// Ends a status line that a text without a line end left open, so that what
// comes next, on the console or after the program, starts on a line of its
// own. Nothing when no line is open. The second form, for a program already
// ending on an error, drops a failure to write.
void endStatusLine();
void endStatusLineIfPossible() noexcept;
// Clears the screen before the tool's lines go to it, when standard output
// is a terminal; a status line shown on that terminal goes with it.
void clearScreenForData();

// Says on standard error why `program` ends with a non-zero exit code: one
// line, "ZvTU: " and `text` (which names the file and the cause), with its
// control bytes written visibly. An open status line is ended first.
void explainFailure(std::string_view program, std::string_view text);
// The same line for what a run that ends well still has to tell.
void explainNotice(std::string_view program, std::string_view text);

}  // namespace ledgra
