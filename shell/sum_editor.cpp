#include "shell/sum_editor.h"

#include "shell/column_entries.h"
#include "shell/editor_framework.h"
#include "shell/samples.h"

namespace ledgra {
namespace {

enum SumItem : int { kSumLoad = 5, kSumExecute = 6 };

class SumEditor {
 public:
  explicit SumEditor(Shell& shell)
      : shell_(shell), state_(shell.state), record_(shell.sumRecord), entries_(record_.fields, state_) {}

  // One pass of the editor's menu; false when the editor is done.
  bool step() {
    PickList menu;
    initFieldOptions(shell_, menu);
    menu.addTopic(" Load Directive File ");
    menu.addTopic(" Execute ZvSum ");
    menu.setTitle("ZvSum Options");
    menu.setRows(6);
    const int choice = menu.runAndClose();
    if (!act(choice)) return false;
    state_.previewLine = sumPreview(record_, state_.sampleA);
    return true;
  }

 private:
  bool act(int choice) {
    switch (choice) {
      case kActionAdd: return add();
      case kActionRemove: entries_.remove(); return true;
      case kActionUpdate: entries_.update(typeThenMark()); return true;
      case kActionInsert: entries_.insert(typeThenMark()); return true;
      case kSumLoad: loadDirectiveInto(state_, record_); return true;
      case kSumExecute: return !saveWithFileNamesAndRun(shell_, record_, toolInfo(ToolId::sum));
      default: return false;
    }
  }

  // The sum type, then the columns; Esc in either changes nothing.
  ColumnEntries<SumField>::Input typeThenMark() {
    return [this](SumField& field) {
      const int type = chooseType(TypeSet::kSumKind);
      return type != 0 && markInto(field, type);
    };
  }

  bool markInto(SumField& field, int type) {
    if (!markOnSampleA(state_)) return false;
    makeSumField(field, state_, type);
    return true;
  }

  // Esc in the "Type" list leaves the editor.
  bool add() {
    if (!entries_.roomForOneMore()) return true;
    const int type = chooseType(TypeSet::kSumKind);
    if (type != 0) entries_.add([this, type](SumField& field) { return markInto(field, type); });
    return type != 0;
  }

  Shell& shell_;
  ShellState& state_;
  SumRecord& record_;
  ColumnEntries<SumField> entries_;
};

}  // namespace

void makeSumField(SumField& field, const ShellState& state, int type) {
  setMarkedColumns(field, state);
  field.sumType = static_cast<uint8_t>(type - 1);
}

std::string sumPreview(const SumRecord& record, const std::string& sample) {
  return fieldTextsPreview(record.fields, sample);
}

void runSumEditor(Shell& shell) {
  if (!requireInput(shell.state, shell.state.inputAOpen)) return;
  shell.sumRecord = SumRecord{};
  shell.state.directiveName = toolInfo(ToolId::sum).defaultDirectiveName();
  SumEditor editor(shell);
  while (editor.step()) {
  }
}

}  // namespace ledgra
