#include "shell/sum_editor.h"

#include "shell/column_entries.h"
#include "shell/directive_editor.h"

namespace ledgra {
namespace {

const std::vector<std::string> kSumKindLines = {" Integer Sum", " Real Sum"};

class SumEditor : public DirectiveEditor {
 public:
  explicit SumEditor(Shell& shell)
      : DirectiveEditor(shell, ToolId::sum, kChoiceListX, "ZvSum Options"),
        record_(shell.sumRecord),
        entries_(record_.fields, state_) {}

 private:
  void resetRecord() override { record_ = SumRecord{}; }

  // Updating and inserting ask for the sum type, then the columns; Esc in
  // either changes nothing.
  MenuRows menuRows() override {
    const auto typeThenMark = [this](SumField& field) {
      const int type = chooseType(kSumKindLines);
      return type != 0 && markInto(field, type);
    };
    MenuRows rows = fieldActionRows([this] { return add(); }, [this] { entries_.remove(); },
                                    [=, this] { entries_.update(typeThenMark); },
                                    [=, this] { entries_.insert(typeThenMark); });
    rows.push_back(loadRow(record_));
    rows.push_back(runToolRow(" Execute ZvSum ", record_));
    return rows;
  }

  void afterChoice() override { state_.previewLine = sumPreview(record_, state_.sampleA); }

  bool markInto(SumField& field, int type) {
    if (!markColumns(state_)) return false;
    makeSumField(field, state_, type);
    return true;
  }

  // Esc in the "Type" list leaves the editor.
  bool add() {
    if (!entries_.roomForOneMore()) return true;
    const int type = chooseType(kSumKindLines);
    if (type != 0) entries_.add([this, type](SumField& field) { return markInto(field, type); });
    return type != 0;
  }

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

void runSumEditor(Shell& shell) { SumEditor(shell).run(); }

}  // namespace ledgra
