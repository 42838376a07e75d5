#include "shell/sort_editor.h"

#include "shell/editor_framework.h"
#include "shell/entry_list_actions.h"
#include "shell/field_sub_menu.h"
#include "shell/marking.h"
#include "shell/prompt_entry.h"
#include "shell/samples.h"
#include "tools/frame/column_text.h"

namespace ledgra {
namespace {

enum SortItem : int { kSortRecordSize = 5, kSortLoad = 6, kSortExecute = 7 };

constexpr const char* kRecordSizePrompt = "Input record size (cr = 80) :   ";

std::string keyText(const SortKey& key, const std::string& sample) {
  return std::string(columnText(sample, key.start, key.length));
}

class SortEditor {
 public:
  explicit SortEditor(Shell& shell)
      : shell_(shell),
        state_(shell.state),
        record_(shell.sortRecord),
        keys_(record_.keys, [this](const SortKey& key) { return keyText(key, state_.sampleA); },
              [this](SortKey& key) { return inputKey(key); }) {}

  // One pass of the editor's menu; false when the editor is done.
  bool step() {
    PickList menu;
    initFieldOptions(shell_, menu);
    menu.addTopic(" Size of Input Record ");
    menu.addTopic(" Load Directive File ");
    menu.addTopic(" Execute ZvSort");
    menu.setTitle("ZvSort Options");
    menu.setRows(7);
    const int choice = menu.runAndClose();
    if (!act(choice)) return false;
    state_.previewLine = sortPreview(record_, state_.sampleA);
    return true;
  }

 private:
  bool act(int choice) {
    switch (choice) {
      case 0: return false;
      case kSortRecordSize: askRecordSize(); return true;
      case kSortLoad: loadDirectiveInto(state_, record_); return true;
      case kSortExecute: return !execute();
      default: keys_.run(choice); return true;
    }
  }

  // The marked columns with the order chosen for them; false when either
  // is cancelled.
  bool inputKey(SortKey& key) {
    if (!markColumns(state_, state_.sampleA, state_.inputA)) return false;
    const int order = chooseType(TypeSet::kSortOrder);
    if (order == 0) return false;
    const ColumnRange range = markedColumnRange(state_);
    key = {static_cast<uint8_t>(order), range.start, range.length};
    return true;
  }

  // Anything but a whole number puts back the default.
  void askRecordSize() {
    if (!askInteger(kRecordSizePrompt, record_.recordSize)) record_.recordSize = SortRecord::kShellRecordSize;
  }

  // True when the tool ran; a name that cannot be stored keeps the editor.
  bool execute() {
    return saveWithFileNamesAndRun(shell_, record_, toolInfo(ToolId::sort), outputOrConsole(state_.outputName));
  }

  Shell& shell_;
  ShellState& state_;
  SortRecord& record_;
  EntryListActions<SortKey> keys_;
};

}  // namespace

std::string sortPreview(const SortRecord& record, const std::string& sample) {
  std::string preview;
  for (const SortKey& key : record.keys) preview += keyText(key, sample);
  return preview.substr(0, kMaxShellText);
}

void runSortEditor(Shell& shell) {
  if (!requireInput(shell.state, shell.state.inputAOpen)) return;
  shell.sortRecord = SortRecord{};
  shell.sortRecord.recordSize = SortRecord::kShellRecordSize;
  shell.state.directiveName = toolInfo(ToolId::sort).defaultDirectiveName();
  SortEditor editor(shell);
  while (editor.step()) {
  }
}

}  // namespace ledgra
