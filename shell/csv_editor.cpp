#include "shell/csv_editor.h"

#include "shell/column_entries.h"
#include "shell/directive_editor.h"

namespace ledgra {
namespace {

const std::vector<std::string> kFieldTypeLines = {" Trimmed Alpha ", " Numeric", " Alpha"};

class CsvEditor : public DirectiveEditor {
 public:
  explicit CsvEditor(Shell& shell)
      : DirectiveEditor(shell, ToolId::csv, kChoiceListX, "ZvCsv Options"),
        record_(shell.csvRecord),
        entries_(record_.fields, state_) {}

 private:
  void resetRecord() override { record_ = CsvRecord{}; }

  // Adding and updating mark the columns first, inserting asks for the
  // type first; Esc in either step changes nothing.
  MenuRows menuRows() override {
    const auto markThenType = [this](CsvField& field) {
      if (!markColumns(state_)) return false;
      const int type = chooseType(kFieldTypeLines);
      if (type != 0) makeCsvField(field, state_, type);
      return type != 0;
    };
    const auto typeThenMark = [this](CsvField& field) {
      const int type = chooseType(kFieldTypeLines);
      if (type == 0 || !markColumns(state_)) return false;
      makeCsvField(field, state_, type);
      return true;
    };
    MenuRows rows = fieldActionRows(
        [=, this] {
          entries_.add(markThenType);
          return true;
        },
        [this] { entries_.remove(); }, [=, this] { entries_.update(markThenType); },
        [=, this] { entries_.insert(typeThenMark); });
    rows.push_back(loadRow(record_));
    rows.push_back(runToolRow(" Execute ZvCsv ", record_));
    return rows;
  }

  void afterChoice() override { state_.previewLine = csvPreview(record_, state_.sampleA); }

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

void runCsvEditor(Shell& shell) { CsvEditor(shell).run(); }

}  // namespace ledgra
