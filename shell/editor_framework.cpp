/*
 * Carries the steps that directive editors share: picking an entry from a list, loading a saved
 * record, and saving a record and running a tool on it. Loading goes through readDirectiveFile and
 * turns its status into a message and the state's lastIoError. A run first checks that the output
 * is not an input, then saves the record and builds the command line from the name it was saved
 * under.
 */
#include "shell/editor_framework.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/device_output.h"
#include "platform/file_identity.h"
#include "shell/batch_file.h"
#include "shell/directive_file.h"
#include "shell/messages.h"
#include "shell/run_command.h"

namespace ledgra {
namespace {

constexpr int kFieldRows = 10;
constexpr size_t kDescribedLength = 55;
constexpr size_t kMessageLineWidth = 64;

}  // namespace

int chooseField(int count, const std::function<std::string(int)>& describe) {
  std::vector<std::string> topics;
  for (int i = 1; i <= count; ++i)
    topics.push_back(" " + std::to_string(i) + " " + describe(i).substr(0, kDescribedLength));
  return chooseFromList(kChoiceListX, kChoiceListY, "Field", topics, kFieldRows);
}

MenuRows fieldActionRows(std::function<bool()> add, std::function<void()> remove, std::function<void()> update,
                         std::function<void()> insert) {
  // The add row is passed on bare, so its own result decides whether the menu goes on; the other
  // three are wrapped to stay.
  return {{" Add Field", std::move(add)}, stayingRow(" Remove Field", std::move(remove)),
          stayingRow(" Update Field", std::move(update)), stayingRow(" Insert Field ", std::move(insert))};
}

bool roomForEntry(int count) {
  // The count is taken before the new entry: one below the limit there is still room, at the limit
  // there is none.
  if (count < kMaxEntries) return true;
  showMessageBox({"At most " + std::to_string(kMaxEntries) + " entries"});
  return false;
}

void refuseDirective(ShellState& state, int ioError) {
  state.lastIoError = ioError;
  showMessage(kMsgErrorReadingDirective, ioError, "Load a directive file saved by this editor");
}

bool loadDirective(ShellState& state, const std::string& name, size_t size, RecordBytes& bytes) {
  LoadedDirective loaded = readDirectiveFile(name, size);
  switch (loaded.status) {
    case LoadedDirective::Status::kMissing:
      // lastIoError keeps its earlier value here, unlike in the other two outcomes.
      showMessage(kMsgDirectiveNotFound, state.lastIoError);
      return false;
    case LoadedDirective::Status::kUnreadable:
      refuseDirective(state, loaded.ioError);
      return false;
    case LoadedDirective::Status::kLoaded:
      state.lastIoError = 0;
      bytes = std::move(loaded.bytes);
      return true;
  }
  return false;
}

std::optional<std::string> fileNameForRecord(const std::string& name) {
  auto stored = recordFileName(name);
  if (!stored) showMessageBox(wrapForMessageBox("File name too long for a directive file: " + name, kMessageLineWidth));
  return stored;
}

bool outputSparesInputs(const ShellState& state) {
  const std::string& output = state.outputName;
  if (output.empty() || isDeviceName(output)) return true;
  for (const auto& [input, label] : {std::pair{&state.fileNameA, "input A"}, std::pair{&state.fileNameB, "input B"}}) {
    if (input->empty() || !sameRegularFile(output, *input)) continue;
    showMessageBox(wrapForMessageBox("The output file " + output + " is also " + label + "; nothing was run",
                                     kMessageLineWidth));
    return false;
  }
  return true;
}

bool saveDirectiveAndRun(Shell& shell, const RecordBytes& bytes, const ToolInfo& tool) {
  ShellState& state = shell.state;
  if (!outputSparesInputs(state)) return false;
  // Taken before the name can change below: with a batch open the record is written under this
  // name and then moved to the batch's numbered one.
  const std::string defaultName = state.directiveName;
  if (state.batchOpen) state.directiveName = makeBatchDirectiveName(state.batchName, std::string(tool.batchExtension));
  writeDirectiveFile(defaultName, bytes);
  if (state.batchOpen) moveDirectiveFile(defaultName, state.directiveName, bytes);
  state.commandLine = programCommandLine(state.shellDir, std::string(tool.commandWord), state.directiveName);
  runCommand(state, shell.children);
  // True says the command was handed on, not that the tool succeeded.
  return true;
}

}  // namespace ledgra
