#pragma once

#include <string>

#include "shell/shell.h"

namespace ledgra {

// The file a "Files" choice names.
enum class FileKind { kInputA = 1, kInputB, kOutput, kBatch };

// What the file of `kind` is called on the screen: "input A", "input B",
// "output" or "batch file".
std::string fileKindLabel(FileKind kind);

// Names the file of `kind` from the file picker, titled "Pick " and the
// file's label: opens input A or B with its first line as the sample, sets
// the output name, or opens the batch file. Leaving the picker without a
// name closes and clears that file.
void chooseFileFor(Shell& shell, FileKind kind);

// Gives `kind` the name `name` ("" clears it), as a pick does.
void setFileName(Shell& shell, FileKind kind, const std::string& name);

// Closes a batch file that is open, then opens the one for `name` (its
// extension replaced by ".BAT"), which begins with the script header when
// it is new; an empty name only closes and clears it.
void selectBatchFile(ShellState& state, const std::string& name);

// Runs the file viewer on input A (message 2 when it is not open).
void viewFileA(Shell& shell);

// The output file becomes input A with its first line as the sample; the
// output name is cleared.
void moveOutputToA(Shell& shell);

// Re-reads the configured colours, then clears every name.
void clearNamesAndColors(Shell& shell);

// An interactive command interpreter, until the user leaves it.
void runDosShell(Shell& shell);

}  // namespace ledgra
