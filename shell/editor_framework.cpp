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
#include "shell/shell_screen.h"

namespace ledgra {
namespace {

constexpr int kListX = 15;
constexpr int kListY = 4;
constexpr int kListStyle = 8;
constexpr int kFieldRows = 10;
constexpr size_t kDescribedLength = 55;
constexpr size_t kMessageLineWidth = 64;

const std::array<std::vector<const char*>, 5> kTypeSets{{
    {" From file ", " Literal"},
    {" Integer Sum", " Real Sum"},
    {" OR Search Window", " AND Search Window"},
    {" Asending Order", " Desending Order"},
    {" Trimmed Alpha ", " Numeric", " Alpha"},
}};

}  // namespace

int chooseField(int count, const std::function<std::string(int)>& describe) {
  PickList list(kListX, kListY, kFieldRows);
  list.setFrameStyle(kListStyle);
  list.setTitle("Field");
  for (int i = 1; i <= count; ++i) {
    std::string topic(1, ' ');
    topic += std::to_string(i);
    topic += ' ';
    topic += describe(i).substr(0, kDescribedLength);
    list.addTopic(topic);
  }
  if (count < kFieldRows) list.setRows(count);
  return list.runAndClose();
}

int chooseType(TypeSet set) {
  PickList list(kListX, kListY, 2);
  list.setFrameStyle(kListStyle);
  list.setTitle("Type");
  const auto& lines = kTypeSets[static_cast<size_t>(set) - 1];
  for (const char* line : lines) list.addTopic(line);
  list.setRows(static_cast<int>(lines.size()));
  return list.runAndClose();
}

void initFieldOptions(Shell& shell, PickList& list) {
  list.init(kListX, kListY, 5);
  showStatusLine(shell.state, shell.menuBar.colors(), StatusMode::kPreview);
  list.setTitle("Field Options");
  list.setFrameStyle(kListStyle);
  for (const char* topic : {" Add Field", " Remove Field", " Update Field", " Insert Field "}) list.addTopic(topic);
}

bool roomForEntry(int count) {
  if (count < kMaxEntries) return true;
  showMessageBox({"At most " + std::to_string(kMaxEntries) + " entries"});
  return false;
}

void refuseDirective(ShellState& state, int ioError) {
  state.lastIoError = ioError;
  showMessage(kMsgErrorReadingDirective, ioError);
}

bool loadDirective(ShellState& state, const std::string& name, size_t size, RecordBytes& bytes) {
  LoadedDirective loaded = readDirectiveFile(name, size);
  switch (loaded.status) {
    case LoadedDirective::Status::kMissing:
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
  const std::string defaultName = state.directiveName;
  if (state.batchOpen) state.directiveName = makeBatchDirectiveName(state.batchName, std::string(tool.batchExtension));
  writeDirectiveFile(defaultName, bytes);
  if (state.batchOpen) moveDirectiveFile(defaultName, state.directiveName, bytes);
  state.commandLine = programCommandLine(state.shellDir, std::string(tool.commandWord), state.directiveName);
  runCommand(state, shell.children);
  return true;
}

}  // namespace ledgra
