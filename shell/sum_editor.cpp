/*
 * Builds the sum editor's menu and turns a finished pick into a change of the shell's sum record.
 * A field's type is asked for first and its columns second, and makeSumField then fills the field
 * from both. The status preview is rebuilt from the record and input A's sample after a choice.
 */
#include "shell/sum_editor.h"

#include "shell/column_entries.h"
#include "shell/directive_editor.h"

namespace ledgra {
namespace {

const std::vector<std::string> kSumKindLines = {" Integer Sum", " Real Sum"};

class SumEditor : public RecordEditor<SumRecord> {
 public:
  explicit SumEditor(Shell& shell)
      : RecordEditor(shell, ToolId::sum, shell.sumRecord, kChoiceListX, "ZvSum Options"), entries_(record_.fields, state_) {}

 private:
  // The sum type, then the columns.
  MenuRows menuRows() override {
    MenuRows rows = typeFirstRows<SumField>(entries_, kSumKindLines, [this](SumField& field, int type) {
      // A cancelled marking returns before the field is touched.
      if (!markColumns(state_)) return false;
      makeSumField(field, state_, type);
      return true;
    });
    rows.push_back(loadRow());
    rows.push_back(runToolRow(" Execute ZvSum "));
    return rows;
  }

  void afterChoice() override { state_.previewLine = sumPreview(record_, state_.sampleA); }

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

void runSumEditor(Shell& shell) { SumEditor(shell).run(); }

}  // namespace ledgra
