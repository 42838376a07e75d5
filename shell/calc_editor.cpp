/*
 * Edits a calculation in the shell and runs the tool on it. The equation entry and the field
 * sub-menu change the record and then refresh the status line, where field references are replaced
 * by text from the sample. The output type is kept apart in the editor and enters the record just
 * before it is saved and run. The free functions convert between the record's fixed slots with
 * their count and a plain list of the fields in use.
 */
#include "shell/calc_editor.h"

#include <algorithm>

#include "platform/upper_case.h"
#include "shell/column_entries.h"
#include "shell/directive_editor.h"
#include "shell/field_sub_menu.h"
#include "shell/prompt_entry.h"

namespace ledgra {
namespace {

// The output type, as the "Type" list numbers it.
enum CalcOutputType : int { kRealType = 1, kIntegerType = 2 };

constexpr size_t kEquationEntryWidth = 33;
constexpr const char* kNoEquation = "0";

class CalcEditor : public RecordEditor<CalcRecord> {
 public:
  explicit CalcEditor(Shell& shell)
      : RecordEditor(shell, ToolId::calc, shell.calcRecord, kMenuListX, "Options") {}

 private:
  void resetRecord() override {
    RecordEditor::resetRecord();
    // Set after the base reset, so that text left by another editor does not pass for this one's
    // equation.
    state_.enteredText = kNoEquation;
  }

  MenuRows menuRows() override {
    return {stayingRow(" Equation", [this] { enterEquation(); }),
            stayingRow(" Mark fields ", [this] { editFields(); }),
            {" Output Type", [this] { return chooseOutputType(); }},
            // The output type stays the editor's own.
            loadRow(/*sayLoaded=*/true),
            {" Run ZvCalc", [this] { return runCalc(); }}};
  }

  // The field starts with the current equation, typed or loaded ("0" while
  // there is none); an empty or cancelled entry keeps it.
  void enterEquation() {
    std::string text = record_.equation.empty() ? kNoEquation : record_.equation;
    promptEdit("Enter equation :" + std::string(kEquationEntryWidth, ' '), text);
    state_.enteredText = text;
    // Upper case lets a typed "f1" match the "F1" that calcPreview looks for.
    record_.equation = upperCase(text).substr(0, CalcRecord::kEquationCapacity);
    state_.previewLine = record_.equation;
  }

  void editFields() {
    // The sub-menu edits this copy; the callback below puts it back into the record.
    std::vector<ColumnRange> fields = calcFieldsInUse(record_);
    MarkedKeyEntries actions(fields, state_);
    runFieldSubMenu(shell_, actions.rows(), [&] {
      storeCalcFields(record_, fields);
      state_.previewLine = calcPreview(record_, state_.sampleA);
    });
  }

  // Esc in the list leaves the editor.
  bool chooseOutputType() {
    const int type = chooseFromList(kMenuListX, kChoiceListY, "Type", {" Real", " Integer "});
    if (type != 0) outputType_ = type;
    return type != 0;
  }

  // False when the tool ran; a name that cannot be stored keeps the editor.
  bool runCalc() {
    // Set this late because loading a directive may have replaced the record's own flag.
    record_.realOutput = outputType_ == kRealType;
    return !saveWithFileNamesAndRun(shell_, record_, tool_, outputOrConsole(state_.outputName));
  }

  int outputType_ = kIntegerType;
};

}  // namespace

std::string calcPreview(const CalcRecord& record, const std::string& sample) {
  std::string preview = record.equation.substr(0, kMaxShellText);
  // Going up in k, "F10" is met as F1 followed by 0: with F1 holding "12" it becomes "120".
  for (size_t k = 1; k <= record.fieldCount && k <= record.fields.size(); ++k) {
    const std::string reference = "F" + std::to_string(k);
    const size_t at = preview.find(reference);
    if (at == std::string::npos) continue;
    preview.replace(at, reference.size(), sampleText(record.fields[k - 1], sample));
    preview.resize(std::min(preview.size(), kMaxShellText));
  }
  return preview;
}

std::vector<ColumnRange> calcFieldsInUse(const CalcRecord& record) {
  // The count may exceed the slots in a loaded record, so it is capped before it is used as a
  // range.
  const size_t used = std::min<size_t>(record.fieldCount, record.fields.size());
  return {record.fields.begin(), record.fields.begin() + static_cast<std::ptrdiff_t>(used)};
}

void storeCalcFields(CalcRecord& record, const std::vector<ColumnRange>& fields) {
  const size_t used = std::min(fields.size(), record.fields.size());
  // The old count is needed to find the slots to clear, so it is read before line-up with the new
  // one.
  const size_t wasUsed = std::min<size_t>(record.fieldCount, record.fields.size());
  std::copy_n(fields.begin(), used, record.fields.begin());
  for (size_t i = used; i < wasUsed; ++i) record.fields[i] = ColumnRange{};
  record.fieldCount = static_cast<uint16_t>(used);
}

void runCalcEditor(Shell& shell) { CalcEditor(shell).run(); }

}  // namespace ledgra
