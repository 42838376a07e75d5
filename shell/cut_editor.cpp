#include "shell/cut_editor.h"

#include "shell/column_entries.h"
#include "shell/directive_editor.h"
#include "shell/marking.h"

namespace ledgra {
namespace {

// The "Type" list of a field: its columns of the file, or a literal.
enum CutSource : int { kFromFile = 1, kLiteral = 2 };
const std::vector<std::string> kSourceLines = {" From file ", " Literal"};

class CutEditor : public RecordEditor<CutRecord> {
 public:
  explicit CutEditor(Shell& shell)
      : RecordEditor(shell, ToolId::cut, shell.cutRecord, kChoiceListX, "ZvTU Options"),
        fields_(record_.fields, state_) {}

 private:
  MenuRows menuRows() override {
    MenuRows rows = typeFirstRows<FieldSpec>(fields_, kSourceLines,
                                             [this](FieldSpec& field, int source) { return inputField(field, source); });
    rows.push_back(loadRow());
    rows.push_back(runToolRow(" Execute ZvTU "));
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

  ColumnEntries<FieldSpec> fields_;
};

}  // namespace

std::string cutPreview(const CutRecord& record, const std::string& sample) {
  return fieldTextsPreview(record.fields, sample, "");
}

void runCutEditor(Shell& shell) { CutEditor(shell).run(); }

}  // namespace ledgra
