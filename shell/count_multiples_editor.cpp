/*
 * Edits a list of marked key columns and one choice of output, and previews the result on the
 * status line. The key rows come from entries_, which works directly on the record's fields;
 * afterChoice then rebuilds the preview from the record and sample A.
 */
#include "shell/count_multiples_editor.h"

#include "shell/column_entries.h"
#include "shell/directive_editor.h"

namespace ledgra {
namespace {

// The values are line positions in the "Output" list, so they must follow the order of its labels.
enum OutputLine : int { kOnlyField = 1, kWholeLine = 2 };

constexpr size_t kWholeLinePreview = 79;

// The "Output" list: the key fields or the whole line; Esc keeps the choice.
void chooseOutput(CountMultiplesRecord& record) {
  const int chosen = chooseFromList(kChoiceListX, kChoiceListY, "Output", {"  Only Field", "  Whole Line "});
  if (chosen != 0) record.wholeLine = chosen == kWholeLine;
}

class CountMultiplesEditor : public RecordEditor<CountMultiplesRecord> {
 public:
  explicit CountMultiplesEditor(Shell& shell)
      : RecordEditor(shell, ToolId::countMultiples, shell.countMultiplesRecord, kChoiceListX, "ZvCntM Options"),
        entries_(record_.fields, state_) {}

 private:
  MenuRows menuRows() override {
    MenuRows rows = entries_.rows();
    rows.push_back(stayingRow(" Output Option", [this] { chooseOutput(record_); }));
    rows.push_back(loadRow());
    rows.push_back(runToolRow(" Execute ZvCntM "));
    return rows;
  }

  void afterChoice() override { state_.previewLine = countMultiplesPreview(record_, state_.sampleA); }

  // Holds references to the base class's record_ and state_, which are constructed before it.
  MarkedKeyEntries entries_;
};

}  // namespace

std::string countMultiplesPreview(const CountMultiplesRecord& record, const std::string& sample) {
  // A sample shorter than 79 characters comes back whole, an empty one as an empty preview.
  if (record.wholeLine) return sample.substr(0, kWholeLinePreview);
  return fieldTextsPreview(record.fields, sample);
}

void runCountMultiplesEditor(Shell& shell) { CountMultiplesEditor(shell).run(); }

}  // namespace ledgra
