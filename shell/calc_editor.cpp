#include "shell/calc_editor.h"

#include <algorithm>

#include "platform/upper_case.h"
#include "shell/choice_list.h"
#include "shell/editor_framework.h"
#include "shell/entry_list_actions.h"
#include "shell/field_sub_menu.h"
#include "shell/prompt_entry.h"
#include "shell/samples.h"
#include "shell/shell_screen.h"
#include "tools/frame/column_text.h"

namespace ledgra {
namespace {

enum CalcItem : int { kCalcEquation = 1, kCalcFields, kCalcOutputType, kCalcLoad, kCalcRun };
// The output type, as the "Type" list numbers it.
enum CalcOutputType : int { kRealType = 1, kIntegerType = 2 };

constexpr size_t kEquationEntryWidth = 33;

std::string rangeText(const ColumnRange& range, const std::string& sample) {
  return std::string(columnText(sample, range.start, range.length));
}

class CalcEditor {
 public:
  explicit CalcEditor(Shell& shell) : shell_(shell), state_(shell.state), record_(shell.calcRecord) {}

  // One pass of the editor's menu; false when the editor is done.
  bool step() {
    showStatusLine(state_, shell_.menuBar.colors(), StatusMode::kPreview);
    const int choice = chooseFromList(
        35, 4, "Options", {" Equation", " Mark fields ", " Output Type", " Load Directive File ", " Run ZvCalc"});
    switch (choice) {
      case kCalcEquation: enterEquation(); return true;
      case kCalcFields: editFields(); return true;
      case kCalcOutputType: return chooseOutputType();
      case kCalcLoad:
        // The output type stays the editor's own.
        if (loadDirectiveInto(state_, record_)) state_.previewLine = "Directives loaded";
        return true;
      case kCalcRun: return !run();
      default: return false;
    }
  }

 private:
  // An empty or cancelled entry keeps the text entered before.
  void enterEquation() {
    const std::string saved = state_.enteredText;
    const bool cancelled = promptEntry("Enter equation :" + std::string(kEquationEntryWidth, ' '), state_.enteredText);
    if (cancelled || state_.enteredText.empty()) state_.enteredText = saved;
    record_.equation = upperCase(state_.enteredText).substr(0, CalcRecord::kEquationCapacity);
    state_.previewLine = record_.equation;
  }

  void editFields() {
    std::vector<ColumnRange> fields = calcFieldsInUse(record_);
    EntryListActions<ColumnRange> actions(
        fields, [this](const ColumnRange& range) { return rangeText(range, state_.sampleA); },
        [this](ColumnRange& range) { return markColumnRange(state_, state_.sampleA, state_.inputA, range); });
    runFieldSubMenu(
        shell_, [&actions](int choice) { actions.run(choice); },
        [&] {
          storeCalcFields(record_, fields);
          state_.previewLine = calcPreview(record_, state_.sampleA);
        });
  }

  // Esc in the list leaves the editor.
  bool chooseOutputType() {
    const int type = chooseFromList(35, 4, "Type", {" Real", " Integer "});
    if (type != 0) outputType_ = type;
    return type != 0;
  }

  // True when the tool ran; a name that cannot be stored keeps the editor.
  bool run() {
    record_.realOutput = outputType_ == kRealType;
    return saveWithFileNamesAndRun(shell_, record_, toolInfo(ToolId::calc), outputOrConsole(state_.outputName));
  }

  Shell& shell_;
  ShellState& state_;
  CalcRecord& record_;
  int outputType_ = kIntegerType;
};

}  // namespace

std::string calcPreview(const CalcRecord& record, const std::string& sample) {
  std::string preview = record.equation.substr(0, kMaxShellText);
  for (size_t k = 1; k <= record.fieldCount && k <= record.fields.size(); ++k) {
    const std::string reference = "F" + std::to_string(k);
    const size_t at = preview.find(reference);
    if (at == std::string::npos) continue;
    preview.replace(at, reference.size(), rangeText(record.fields[k - 1], sample));
    preview.resize(std::min(preview.size(), kMaxShellText));
  }
  return preview;
}

std::vector<ColumnRange> calcFieldsInUse(const CalcRecord& record) {
  const size_t used = std::min<size_t>(record.fieldCount, record.fields.size());
  return {record.fields.begin(), record.fields.begin() + static_cast<std::ptrdiff_t>(used)};
}

void storeCalcFields(CalcRecord& record, const std::vector<ColumnRange>& fields) {
  const size_t used = std::min(fields.size(), record.fields.size());
  const size_t wasUsed = std::min<size_t>(record.fieldCount, record.fields.size());
  std::copy_n(fields.begin(), used, record.fields.begin());
  for (size_t i = used; i < wasUsed; ++i) record.fields[i] = ColumnRange{};
  record.fieldCount = static_cast<uint16_t>(used);
}

void runCalcEditor(Shell& shell) {
  if (!requireInput(shell.state, shell.state.inputAOpen)) return;
  shell.calcRecord = CalcRecord{};
  shell.state.directiveName = toolInfo(ToolId::calc).defaultDirectiveName();
  shell.state.enteredText = "0";
  CalcEditor editor(shell);
  while (editor.step()) {
  }
}

}  // namespace ledgra
