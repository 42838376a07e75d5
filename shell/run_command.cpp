#include "shell/run_command.h"

#include "platform/visible_text.h"
#include "shell/messages.h"
#include "shell/readable_command.h"
#include "shell/samples.h"
#include "platform/shell_quote.h"
#include "tools/frame/tool_catalogue.h"
#include "wind/cursor.h"
#include "wind/input.h"
#include "wind/save_stack.h"
#include "wind/screen.h"

namespace ledgra {
namespace {

constexpr const char* kAnyKey = "Any key to continue...";

// The terminal as the shell and the child share it during one run: handed
// to the child on creation, and back to the shell on takeBack or at the end
// of the run whatever way it ends. Text and keys go to whichever holds it.
class ChildSession {
 public:
  explicit ChildSession(ChildHost& host) : host_(host) { host_.handOver(); }
  ~ChildSession() {
    try {
      takeBack();
    } catch (...) {
      // The run is already ending on another error.
    }
  }
  ChildSession(const ChildSession&) = delete;
  ChildSession& operator=(const ChildSession&) = delete;

  void takeBack() {
    if (handedOver_) host_.takeBack();
    handedOver_ = false;
  }
  void write(const std::string& text) {
    if (handedOver_) {
      host_.write(text);
      return;
    }
    const CursorState at = getCursor();
    fastWrite(at.col, at.row, makeAttr(7, 0), text);
    gotoXY(at.col + static_cast<int>(text.size()), at.row);
  }
  void waitForKey() {
    if (handedOver_) {
      host_.waitForKey();
    } else {
      getKey(noIdle);
    }
  }

 private:
  ChildHost& host_;
  bool handedOver_ = true;
};

// Opens an input again after a run; one that fails shows message 2 and
// counts as not open from then on.
void reopenInput(ShellState& state, InputFile& file, bool& open) {
  state.lastIoError = open ? file.reopen() : 0;
  if (state.lastIoError == 0) return;
  showMessage(kMsgInputNotFound, state.lastIoError, pickAgainAdvice(inputLabel(state, file)));
  open = false;
}

int runResultMessage(int result) { return result == ChildHost::kNoMemoryToRun ? kMsgNoMemoryToRun : 0; }

// Closes the inputs so that the child can open them; the line combiner
// reads input A and writes the output file through redirections. True when
// its output is redirected.
bool closeInputsAndRedirect(ShellState& state) {
  const bool combiner = startsCombiner(state.commandLine);
  if (state.inputAOpen) {
    state.inputA.close();
    if (combiner) state.commandLine += " < " + quoteForShell(state.fileNameA);
  }
  if (state.inputBOpen) state.inputB.close();
  const bool redirectOut = combiner && !state.outputName.empty();
  if (redirectOut) state.commandLine += " > " + quoteForShell(state.outputName);
  return redirectOut;
}

// Runs the command line on the handed-over terminal and records it; after
// a tool (not the interactive interpreter) a key is waited for below what
// the tool wrote.
void runChild(ShellState& state, ChildHost& host, bool isShell, bool redirectOut) {
  ChildSession session(host);
  int result = 0;
  if (isShell) {
    result = host.runInteractiveShell(kDosShellPromptTitle);
  } else {
    // The combiner's own output goes to the output file.
    if (redirectOut) session.write("Running " + visibleText(firstCommandWord(state.commandLine)) + "\n");
    result = host.runCommandLine(state.commandLine);
  }
  if (const int message = runResultMessage(result); message != 0) {
    session.takeBack();
    showMessage(message, state.lastIoError);
  }
  state.lastCommand = state.commandLine;
  state.commandLine.clear();
  if (isShell) return;
  if (state.batchOpen) {
    if (const std::string comment = readableCommandComment(state.lastCommand); !comment.empty())
      state.batchFile.writeLine(comment);
    state.batchFile.writeLine(state.lastCommand);
  }
  session.write(kAnyKey);
  session.waitForKey();
}

}  // namespace

// True when the program that the command line starts is the line combiner:
// its first word names a file "ZvComb". A mere mention of the name elsewhere
// (a batch file "ZvCombo.BAT", a directory of that name) does not count.
bool startsCombiner(std::string_view commandLine) {
  std::string_view program = firstCommandWord(commandLine);
  if (!program.empty() && program.back() == ' ') program.remove_suffix(1);
  if (!program.empty() && program.back() == '\'') program.remove_suffix(1);
  const std::string_view combiner = toolInfo(ToolId::combine).commandWord;
  if (!program.ends_with(combiner)) return false;
  program.remove_suffix(combiner.size());
  return program.empty() || program.back() == '/' || program == "'";
}

std::string programCommandLine(const std::string& shellDir, const std::string& word, const std::string& argument) {
  return quoteForShell(shellDir + word) + " " + quoteForShell(argument);
}

void runCommand(ShellState& state, ChildHost& host) {
  const bool isShell = state.commandLine == kDosShellCommand;
  const bool redirectOut = closeInputsAndRedirect(state);
  pushSavedArea(1, 1, 80, 25, 0);
  fillBlank(1, 1, 80, 25, 7, 0);
  gotoXY(1, 1);
  runChild(state, host, isShell, redirectOut);
  popSavedArea();
  reopenInput(state, state.inputA, state.inputAOpen);
  reopenInput(state, state.inputB, state.inputBOpen);
}

}  // namespace ledgra
