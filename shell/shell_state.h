#pragma once

#include <cstdint>
#include <string>

#include "shell/batch_file.h"
#include "shell/input_file.h"

namespace ledgra {

// Texts the shell builds from other texts keep at most this many characters.
inline constexpr size_t kMaxShellText = 255;

// The shell's state for its whole run: the files the tools work on, the
// open inputs with their sample lines, the last marked column range and the
// texts the shell builds and shows. File names are never cut or upper-cased.
struct ShellState {
  std::string fileNameA;
  std::string fileNameB;
  std::string outputName;  // never opened by the shell
  std::string batchName;   // ends in ".BAT" when set
  InputFile inputA;
  InputFile inputB;
  bool inputAOpen = false;
  bool inputBOpen = false;
  std::string sampleA;
  std::string sampleB;
  int16_t markFirst = 0;  // 1-based, inclusive
  int16_t markLast = 0;
  std::string enteredText;
  std::string previewLine;  // after "Sample : " on the status line
  std::string lastCommand;  // after "Last cmd : "
  std::string commandLine;  // the command line being built and run
  std::string shellDir;     // the shell's own directory, ending in "/"
  std::string directiveName;
  BatchFile batchFile;
  bool batchOpen = false;
  int lastIoError = 0;
};

// Closes the batch file and the inputs where they are open, then empties
// every file name and the command line and sets both marks to 0; the samples,
// the entered text and the last command keep their texts.
void clearAllNames(ShellState& state);

}  // namespace ledgra
