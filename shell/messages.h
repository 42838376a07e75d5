#pragma once

#include <string>
#include <vector>

namespace ledgra {

// The shell's numbered messages.
enum ShellMessage : int {
  kMsgMarkNeedsInputA = 1,
  kMsgInputNotFound = 2,
  kMsgNoMemoryToSortDirectory = 3,
  kMsgTooManyFiles = 4,
  kMsgNoMemoryForFreeList = 5,
  kMsgSetblockBeforeExec = 6,
  kMsgSetblockAfterExec = 7,
  kMsgNoMemoryToRun = 8,
  kMsgErrorReadingInput = 9,
  kMsgErrorReadingReport = 10,
  kMsgDirectiveNotFound = 11,
  kMsgErrorReadingDirective = 12,
};

// The text of message n; messages 2, 9 and 12 end with the result number
// `ioError`. Empty for a number outside 1 .. 12.
std::string messageText(int n, int ioError);

// Shows `lines` in the shell's message box (white on red, black on light
// grey on a monochrome screen) and waits for PgDn, Enter, Esc or the right
// button. The box has a blank row and the paging prompt below the lines.
// Control bytes in the lines are shown as "\x1b" and the like (visibleText).
void showMessageBox(const std::vector<std::string>& lines);

// `text`, its control bytes shown visibly, cut into lines of at most
// `width` characters that fit the message box; a text too long for it keeps
// its first and last lines with "..." between them.
std::vector<std::string> wrapForMessageBox(const std::string& text, size_t width);

// Shows message n in the message box.
void showMessage(int n, int ioError);

// Shows message n with a second line that tells the user what to do.
void showMessage(int n, int ioError, const std::string& advice);

}  // namespace ledgra
