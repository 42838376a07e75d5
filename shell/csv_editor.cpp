#include "shell/csv_editor.h"

#include "shell/column_entries.h"
#include "shell/editor_framework.h"
#include "shell/samples.h"

namespace ledgra {
namespace {

enum CsvItem : int { kCsvLoad = 5, kCsvExecute = 6 };

class CsvEditor {
 public:
  explicit CsvEditor(Shell& shell)
      : shell_(shell), state_(shell.state), record_(shell.csvRecord), entries_(record_.fields, state_) {}

  // One pass of the editor's menu; false when the editor is done.
  bool step() {
    PickList menu;
    initFieldOptions(shell_, menu);
    menu.addTopic(" Load Directive File ");
    menu.addTopic(" Execute ZvCsv ");
    menu.setTitle("ZvCsv Options");
    menu.setRows(6);
    const int choice = menu.runAndClose();
    if (!act(choice)) return false;
    state_.previewLine = csvPreview(record_, state_.sampleA);
    return true;
  }

 private:
  // Adding and updating mark the columns first, inserting asks for the
  // type first; Esc in either step changes nothing.
  bool act(int choice) {
    switch (choice) {
      case kActionAdd: entries_.add(markThenType()); return true;
      case kActionRemove: entries_.remove(); return true;
      case kActionUpdate: entries_.update(markThenType()); return true;
      case kActionInsert: entries_.insert(typeThenMark()); return true;
      case kCsvLoad: loadDirectiveInto(state_, record_); return true;
      case kCsvExecute: return !saveWithFileNamesAndRun(shell_, record_, toolInfo(ToolId::csv));
      default: return false;
    }
  }

  ColumnEntries<CsvField>::Input markThenType() {
    return [this](CsvField& field) {
      if (!markOnSampleA(state_)) return false;
      const int type = chooseType(TypeSet::kCsvFieldType);
      if (type != 0) makeCsvField(field, state_, type);
      return type != 0;
    };
  }

  ColumnEntries<CsvField>::Input typeThenMark() {
    return [this](CsvField& field) {
      const int type = chooseType(TypeSet::kCsvFieldType);
      if (type == 0 || !markOnSampleA(state_)) return false;
      makeCsvField(field, state_, type);
      return true;
    };
  }

  Shell& shell_;
  ShellState& state_;
  CsvRecord& record_;
  ColumnEntries<CsvField> entries_;
};

}  // namespace

void makeCsvField(CsvField& field, const ShellState& state, int type) {
  setMarkedColumns(field, state);
  field.fieldType = static_cast<uint8_t>(type - 1);
}

std::string csvPreview(const CsvRecord& record, const std::string& sample) {
  return fieldTextsPreview(record.fields, sample);
}

void runCsvEditor(Shell& shell) {
  if (!requireInput(shell.state, shell.state.inputAOpen)) return;
  shell.csvRecord = CsvRecord{};
  shell.state.directiveName = toolInfo(ToolId::csv).defaultDirectiveName();
  CsvEditor editor(shell);
  while (editor.step()) {
  }
}

}  // namespace ledgra
