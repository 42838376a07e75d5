#include "shell/delete_multiples_editor.h"

#include "shell/column_entries.h"
#include "shell/editor_framework.h"
#include "shell/samples.h"

namespace ledgra {
namespace {

enum DeleteItem : int { kDeleteLoad = 5, kDeleteExecute = 6 };

class DeleteMultiplesEditor {
 public:
  explicit DeleteMultiplesEditor(Shell& shell)
      : shell_(shell), state_(shell.state), record_(shell.deleteMultiplesRecord), entries_(record_.fields, state_) {}

  // One pass of the editor's menu; false when the editor is done.
  bool step() {
    PickList menu;
    initFieldOptions(shell_, menu);
    menu.addTopic(" Load Directive File ");
    menu.addTopic(" Execute ZDelM ");  // so labelled, under the title "ZvDelM Options"
    menu.setTitle("ZvDelM Options");
    menu.setRows(6);
    const int choice = menu.runAndClose();
    if (!act(choice)) return false;
    state_.previewLine = deleteMultiplesPreview(record_, state_.sampleA);
    return true;
  }

 private:
  bool act(int choice) {
    if (entries_.run(choice)) return true;
    switch (choice) {
      case kDeleteLoad: loadDirectiveInto(state_, record_); return true;
      case kDeleteExecute: return !saveWithFileNamesAndRun(shell_, record_, toolInfo(ToolId::deleteMultiples));
      default: return false;
    }
  }

  Shell& shell_;
  ShellState& state_;
  DeleteMultiplesRecord& record_;
  MarkedKeyEntries entries_;
};

}  // namespace

std::string deleteMultiplesPreview(const DeleteMultiplesRecord& record, const std::string& sample) {
  return fieldTextsPreview(record.fields, sample);
}

void runDeleteMultiplesEditor(Shell& shell) {
  if (!requireInput(shell.state, shell.state.inputAOpen)) return;
  shell.deleteMultiplesRecord = DeleteMultiplesRecord{};
  shell.state.directiveName = toolInfo(ToolId::deleteMultiples).defaultDirectiveName();
  DeleteMultiplesEditor editor(shell);
  while (editor.step()) {
  }
}

}  // namespace ledgra
