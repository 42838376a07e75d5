#include "shell/join_editor.h"

#include "shell/choice_list.h"
#include "shell/editor_framework.h"
#include "shell/entry_list_actions.h"
#include "shell/field_sub_menu.h"
#include "shell/marking.h"
#include "shell/samples.h"
#include "shell/shell_screen.h"
#include "tools/frame/column_text.h"

namespace ledgra {
namespace {

enum JoinItem : int { kJoinKeys = 1, kJoinFieldsA, kJoinFieldsB, kJoinMethod, kJoinLoad, kJoinRun };

std::string rangeText(const ColumnRange& range, const std::string& sample) {
  return std::string(columnText(sample, range.start, range.length));
}

std::string rangesText(const std::vector<ColumnRange>& ranges, const std::string& sample) {
  std::string text;
  for (const ColumnRange& range : ranges) text += rangeText(range, sample);
  return text;
}

class JoinEditor {
 public:
  explicit JoinEditor(Shell& shell) : shell_(shell), state_(shell.state), record_(shell.joinRecord) {}

  // One pass of the editor's menu; false when the editor is done.
  bool step() {
    showStatusLine(state_, shell_.menuBar.colors(), StatusMode::kPreview);
    const int choice = chooseFromList(35, 4, "Options",
                                      {" Key flds", " A Output flds ", " B Output flds", " Join method",
                                       " Load Directive File ", " Run ZvJoin"});
    switch (choice) {
      case kJoinKeys: markKeys(); return true;
      case kJoinFieldsA: editFields(record_.fieldsA, state_.sampleA, state_.inputA); return true;
      case kJoinFieldsB: editFields(record_.fieldsB, state_.sampleB, state_.inputB); return true;
      case kJoinMethod: chooseMethod(); return true;
      case kJoinLoad:
        if (loadDirectiveInto(state_, record_)) state_.previewLine = "Directives loaded";
        return true;
      case kJoinRun: return !run();
      default: return false;
    }
  }

 private:
  // A's key, then B's; a cancelled marking of A still offers B's.
  void markKeys() {
    ColumnRange key;
    if (markColumnRange(state_, state_.sampleA, state_.inputA, key)) {
      record_.keyStartA = key.start;
      record_.keyLengthA = key.length;
    }
    if (markColumnRange(state_, state_.sampleB, state_.inputB, key)) {
      record_.keyStartB = key.start;
      record_.keyLengthB = key.length;
    }
  }

  // The output fields of one input, marked on its own sample.
  void editFields(std::vector<ColumnRange>& fields, std::string& sample, InputFile& file) {
    EntryListActions<ColumnRange> actions(
        fields, [&sample](const ColumnRange& range) { return rangeText(range, sample); },
        [&](ColumnRange& range) { return markColumnRange(state_, sample, file, range); });
    runFieldSubMenu(
        shell_, [&actions](int choice) { actions.run(choice); },
        [this] { state_.previewLine = joinPreview(record_, state_.sampleA, state_.sampleB); });
  }

  // Esc keeps the method as it was.
  void chooseMethod() {
    const int line = chooseFromList(15, 4, "Join Method", {" 0 No keys", " 1 Many to one", " 2 Many to many  "});
    if (line != 0) record_.joinMethod = static_cast<uint8_t>(line - 1);
  }

  // True when the tool ran; a name that cannot be stored keeps the editor.
  bool run() {
    const auto output = fileNameForRecord(outputOrConsole(state_.outputName));
    if (!output) return false;
    const auto inputA = fileNameForRecord(state_.fileNameA);
    if (!inputA) return false;
    const auto inputB = fileNameForRecord(state_.fileNameB);
    if (!inputB) return false;
    record_.outputFile = *output;
    record_.inputFile = *inputA;
    record_.inputFileB = *inputB;
    return saveDirectiveAndRun(shell_, record_.encode(), toolInfo(ToolId::join));
  }

  Shell& shell_;
  ShellState& state_;
  JoinRecord& record_;
};

}  // namespace

std::string joinPreview(const JoinRecord& record, const std::string& sampleA, const std::string& sampleB) {
  return (rangesText(record.fieldsA, sampleA) + rangesText(record.fieldsB, sampleB)).substr(0, kMaxShellText);
}

void runJoinEditor(Shell& shell) {
  if (!requireInput(shell.state, shell.state.inputAOpen) || !requireInput(shell.state, shell.state.inputBOpen)) return;
  shell.joinRecord = JoinRecord{};
  shell.joinRecord.joinMethod = JoinRecord::kManyToOne;
  shell.state.directiveName = toolInfo(ToolId::join).defaultDirectiveName();
  JoinEditor editor(shell);
  while (editor.step()) {
  }
}

}  // namespace ledgra
