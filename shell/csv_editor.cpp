/*
 * Edits a list of column ranges, each with a type, and previews their texts on the status line. A
 * field action gathers two answers, columns and type: markColumns leaves the range in the shared
 * state, and makeCsvField then writes both into the field.
 */
#include "shell/csv_editor.h"

#include "shell/column_entries.h"
#include "shell/directive_editor.h"

namespace ledgra {
namespace {

// The order is part of the file format: line n is stored as n - 1, so " Numeric" is saved as 1.
const std::vector<std::string> kFieldTypeLines = {" Trimmed Alpha ", " Numeric", " Alpha"};

class CsvEditor : public RecordEditor<CsvRecord> {
 public:
  explicit CsvEditor(Shell& shell)
      : RecordEditor(shell, ToolId::csv, shell.csvRecord, kChoiceListX, "ZvCsv Options"),
        entries_(record_.fields, state_) {}

 private:
  // Adding and updating mark the columns first, inserting asks for the
  // type first; Esc in either step changes nothing.
  MenuRows menuRows() override {
    // The field is written only after both answers are in, so an Esc leaves an updated field as it
    // was.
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
    // The lambdas are copied into the rows because the rows outlive this call; they also hold
    // `this`, so they must not outlive the editor.
    MenuRows rows = fieldActionRows(
        [=, this] {
          entries_.add(markThenType);
          return true;
        },
        [this] { entries_.remove(); }, [=, this] { entries_.update(markThenType); },
        [=, this] { entries_.insert(typeThenMark); });
    rows.push_back(loadRow());
    rows.push_back(runToolRow(" Execute ZvCsv "));
    return rows;
  }

  void afterChoice() override { state_.previewLine = csvPreview(record_, state_.sampleA); }

  ColumnEntries<CsvField> entries_;
};

}  // namespace

void makeCsvField(CsvField& field, const ShellState& state, int type) {
  setMarkedColumns(field, state);
  // `type` must be 1 to 3; a 0 from Esc would wrap to 255, which is why callers rule it out first.
  field.fieldType = static_cast<uint8_t>(type - 1);
}

std::string csvPreview(const CsvRecord& record, const std::string& sample) {
  return fieldTextsPreview(record.fields, sample);
}

void runCsvEditor(Shell& shell) { CsvEditor(shell).run(); }

}  // namespace ledgra
