#pragma once

#include <string>

#include "shell/shell_state.h"
#include "wind/color_set.h"
#include "wind/window.h"

namespace ledgra {

// What row 25 shows: nothing, the last command run, or an editor's preview.
enum class StatusMode { kBlank = 0, kLastCommand = 1, kPreview = 2 };

// The status line in `colors`' text pair (the menu bar's): blank; "Last
// cmd : " and the last command as the user would type it (the shell's own
// programs without their directory), kept within the row; or "Sample : " and the last 70 characters of
// the preview line.
void showStatusLine(const ShellState& state, const ColorSet& colors, StatusMode mode);

// The "Files" box at column 3, row 17 on the shared window, naming input A,
// input B, the output and the batch file.
void showFilesBox(Window& shared, const ShellState& state);

// The information box at column 19, row 5 on the shared window. With `wait`
// it is shown until PgDn, Esc or the right button; otherwise its topics are
// only stored.
void showInfo(Window& shared, bool wait);

// A Yes/No question centred on the screen with its top at `row`: 1 Yes,
// 2 No, 0 for Esc or the right button.
int askYesNo(int row, const std::string& question);

}  // namespace ledgra
