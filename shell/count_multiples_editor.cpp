#include "shell/count_multiples_editor.h"

#include "shell/column_entries.h"
#include "shell/directive_editor.h"

namespace ledgra {
namespace {

enum OutputLine : int { kOnlyField = 1, kWholeLine = 2 };

constexpr size_t kWholeLinePreview = 79;

// The "Output" list: the key fields or the whole line; Esc keeps the choice.
void chooseOutput(CountMultiplesRecord& record) {
  const int chosen = chooseFromList(kChoiceListX, kChoiceListY, "Output", {"  Only Field", "  Whole Line "});
  if (chosen != 0) record.wholeLine = chosen == kWholeLine;
}

class CountMultiplesEditor : public DirectiveEditor {
 public:
  explicit CountMultiplesEditor(Shell& shell)
      : DirectiveEditor(shell, ToolId::countMultiples, kChoiceListX, "ZvCntM Options"),
        record_(shell.countMultiplesRecord),
        entries_(record_.fields, state_) {}

 private:
  // Runs are reported by their key fields.
  void resetRecord() override { record_ = CountMultiplesRecord{}; }

  MenuRows menuRows() override {
    MenuRows rows = entries_.rows();
    rows.push_back(stayingRow(" Output Option", [this] { chooseOutput(record_); }));
    rows.push_back(loadRow(record_));
    rows.push_back(runToolRow(" Execute ZvCntM ", record_));
    return rows;
  }

  void afterChoice() override { state_.previewLine = countMultiplesPreview(record_, state_.sampleA); }

  CountMultiplesRecord& record_;
  MarkedKeyEntries entries_;
};

}  // namespace

std::string countMultiplesPreview(const CountMultiplesRecord& record, const std::string& sample) {
  if (record.wholeLine) return sample.substr(0, kWholeLinePreview);
  return fieldTextsPreview(record.fields, sample);
}

void runCountMultiplesEditor(Shell& shell) { CountMultiplesEditor(shell).run(); }

}  // namespace ledgra
