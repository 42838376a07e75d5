#include "shell/cut_editor.h"

#include "shell/column_entries.h"
#include "shell/directive_editor.h"
#include "shell/marking.h"

namespace ledgra {
namespace {

// The "Type" list of a field: its columns of the file, or a literal.
enum CutSource : int { kFromFile = 1, kLiteral = 2 };
const std::vector<std::string> kSourceLines = {" From file ", " Literal"};

std::string describeField(const FieldSpec& field, const std::string& sample) {
  return field.isColumnRange() ? markedText(field, sample) : field.literal;
}

class CutEditor : public DirectiveEditor {
 public:
  explicit CutEditor(Shell& shell)
      : DirectiveEditor(shell, ToolId::cut, kChoiceListX, "ZvTU Options"),
        record_(shell.cutRecord),
        fields_(record_.fields, [this](const FieldSpec& field) { return describeField(field, state_.sampleA); }) {}

 private:
  void resetRecord() override { record_ = CutRecord{}; }

  MenuRows menuRows() override {
    const auto sourceThenInput = [this](FieldSpec& field) {
      const int source = chooseType(kSourceLines);
      return source != 0 && inputField(field, source);
    };
    MenuRows rows = fieldActionRows([this] { return add(); }, [this] { fields_.remove(); },
                                    [=, this] { fields_.update(sourceThenInput); },
                                    [=, this] { fields_.insert(sourceThenInput); });
    rows.push_back(loadRow(record_));
    rows.push_back(runToolRow(" Execute ZvTU ", record_));
    return rows;
  }

  void afterChoice() override { state_.previewLine = cutPreview(record_, state_.sampleA); }

  // The columns marked for a field from the file (false when the marking
  // is cancelled), or the text entered for a literal; what else the entry
  // held stays.
  bool inputField(FieldSpec& field, int source) {
    if (source == kFromFile) {
      if (!markColumns(state_)) return false;
      field.kind = 0;
      setMarkedColumns(field, state_);
      return true;
    }
    enterText(state_);
    field.kind = 1;
    field.literal = state_.enteredText.substr(0, FieldSpec::kLiteralCapacity);
    return true;
  }

  // Esc in the "Type" list leaves the editor.
  bool add() {
    if (!fields_.roomForOneMore()) return true;
    const int source = chooseType(kSourceLines);
    if (source != 0) fields_.add([this, source](FieldSpec& field) { return inputField(field, source); });
    return source != 0;
  }

  CutRecord& record_;
  EntryListActions<FieldSpec> fields_;
};

}  // namespace

std::string cutPreview(const CutRecord& record, const std::string& sample) {
  std::string preview;
  for (const FieldSpec& field : record.fields) preview += describeField(field, sample);
  return preview.substr(0, kMaxShellText);
}

void runCutEditor(Shell& shell) { CutEditor(shell).run(); }

}  // namespace ledgra
