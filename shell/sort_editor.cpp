/*
 * Lets the user build the sort tool's record from columns marked on input A's sample. RecordEditor
 * runs the menu and ColumnEntries edits the key list, calling back to inputKey for a key's columns
 * and order. After each choice the preview is rebuilt from the record.
 */
#include "shell/sort_editor.h"

#include "shell/column_entries.h"
#include "shell/directive_editor.h"
#include "shell/marking.h"
#include "shell/prompt_entry.h"

namespace ledgra {
namespace {

constexpr const char* kRecordSizePrompt = "Input record size (cr = 80) :   ";
const std::vector<std::string> kOrderLines = {" Asending Order", " Desending Order"};

class SortEditor : public RecordEditor<SortRecord> {
 public:
  explicit SortEditor(Shell& shell)
      : RecordEditor(shell, ToolId::sort, shell.sortRecord, kChoiceListX, "ZvSort Options"),
        keys_(record_.keys, state_, [this](SortKey& key) { return inputKey(key); }) {}

 private:
  void resetRecord() override {
    // The size is set after the base's reset, so the shell's default stands whatever the base
    // leaves there.
    RecordEditor::resetRecord();
    record_.recordSize = SortRecord::kShellRecordSize;
  }

  MenuRows menuRows() override {
    MenuRows rows = keys_.rows();
    rows.push_back(stayingRow(" Size of Input Record ", [this] { askRecordSize(); }));
    rows.push_back(loadRow());
    rows.push_back(runToolRow(" Execute ZvSort", /*consoleWhenUnnamed=*/true));
    return rows;
  }

  void afterChoice() override { state_.previewLine = sortPreview(record_, state_.sampleA); }

  // The marked columns with the order chosen for them; false when either
  // is cancelled.
  bool inputKey(SortKey& key) {
    // The key is written only after both questions are answered, so a cancelled update leaves it
    // as it was.
    if (!markColumns(state_)) return false;
    const int order = chooseType(kOrderLines);
    if (order == 0) return false;
    // The chosen line's number, 1 or 2, is stored as the order, so kOrderLines must keep the
    // sequence of SortKey's values.
    key.order = static_cast<uint8_t>(order);
    setMarkedColumns(key, state_);
    return true;
  }

  // Anything but a whole number puts back the default.
  void askRecordSize() {
    if (!askInteger(kRecordSizePrompt, record_.recordSize)) record_.recordSize = SortRecord::kShellRecordSize;
  }

  ColumnEntries<SortKey> keys_;
};

}  // namespace

std::string sortPreview(const SortRecord& record, const std::string& sample) {
  return fieldTextsPreview(record.keys, sample, "");
}

void runSortEditor(Shell& shell) { SortEditor(shell).run(); }

}  // namespace ledgra
