/*
 * Empties the shell's file names and column marks together; the open flags are tested before they
 * are reset, so each open file is closed first.
 */
#include "shell/shell_state.h"

namespace ledgra {

void clearAllNames(ShellState& state) {
  if (state.batchOpen) state.batchFile.close();
  if (state.inputAOpen) state.inputA.close();
  if (state.inputBOpen) state.inputB.close();
  state.commandLine.clear();
  state.fileNameA.clear();
  state.fileNameB.clear();
  state.outputName.clear();
  state.batchName.clear();
  state.inputAOpen = false;
  state.inputBOpen = false;
  state.batchOpen = false;
  state.markFirst = 0;
  state.markLast = 0;
}

}  // namespace ledgra
