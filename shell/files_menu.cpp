/*
 * Names the shell's inputs, output and batch file and starts the commands that go with them, all
 * through the shared ShellState. A name comes from the picker or straight from a caller; for an
 * input it opens the file, for the output it is merely stored, and for the batch file it goes to
 * selectBatchFile. The viewer and the interpreter are started by putting the command line into the
 * state before runCommand is called.
 */
#include "shell/files_menu.h"

#include <filesystem>

#include "shell/messages.h"
#include "shell/pick_file.h"
#include "shell/run_command.h"
#include "shell/samples.h"
#include "shell/shell_screen.h"
#include "wind/cursor.h"

namespace ledgra {

void setFileName(Shell& shell, FileKind kind, const std::string& name) {
  ShellState& state = shell.state;
  switch (kind) {
    case FileKind::kInputA:
      state.inputAOpen = openInput(state, state.inputAOpen, state.inputA, state.fileNameA, name, state.sampleA);
      break;
    case FileKind::kInputB:
      state.inputBOpen = openInput(state, state.inputBOpen, state.inputB, state.fileNameB, name, state.sampleB);
      break;
    case FileKind::kOutput:
      state.outputName = name;
      break;
    case FileKind::kBatch:
      selectBatchFile(state, name);
      break;
  }
}

std::string fileKindLabel(FileKind kind) {
  switch (kind) {
    case FileKind::kInputA: return "input A";
    case FileKind::kInputB: return "input B";
    case FileKind::kOutput: return "output";
    case FileKind::kBatch: return "batch file";
  }
  return "";
}

void chooseFileFor(Shell& shell, FileKind kind) {
  // An empty name still counts as a name and clears the file; a failed picker gives no value, and
  // everything stays as it was.
  const auto name = pickedNameOrMessage(pickFileName("Pick " + fileKindLabel(kind)), shell.state, true);
  // Names keep their spelling: file names are case-sensitive here.
  if (name) setFileName(shell, kind, *name);
}

void selectBatchFile(ShellState& state, const std::string& name) {
  if (name.empty()) {
    state.batchName.clear();
    if (state.batchOpen) state.batchFile.close();
    state.batchOpen = false;
    return;
  }
  if (state.batchOpen) state.batchFile.close();
  state.batchOpen = false;
  // "daily.txt" gives "daily.BAT" and "weekly" gives "weekly.BAT".
  const std::string batchName = batchNameFor(name);
  state.batchFile.open(batchName);
  // A new batch file replays from anywhere; an existing one is only
  // appended to.
  if (state.batchFile.created()) {
    for (const std::string& line : batchScriptHeader(std::filesystem::current_path().string()))
      state.batchFile.writeLine(line);
  }
  // Set only once the file is open and any header written, so an exception on the way leaves the
  // batch file marked closed.
  state.batchOpen = true;
  state.batchName = batchName;
}

void viewFileA(Shell& shell) {
  ShellState& state = shell.state;
  if (!requireInput(state, state.inputA)) return;
  state.commandLine = programCommandLine(state.shellDir, "ZvView", state.fileNameA);
  runCommand(state, shell.children);
}

void moveOutputToA(Shell& shell) {
  ShellState& state = shell.state;
  const std::string output = state.outputName;
  state.inputAOpen = openInput(state, state.inputAOpen, state.inputA, state.fileNameA, output, state.sampleA);
  state.outputName.clear();
}

void clearNamesAndColors(Shell& shell) {
  readConfiguredColors(shell.state);
  clearAllNames(shell.state);
  gotoXY(1, 1);
}

void runDosShell(Shell& shell) {
  shell.state.commandLine = kDosShellCommand;
  runCommand(shell.state, shell.children);
}

}  // namespace ledgra
