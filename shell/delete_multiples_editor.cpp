/*
 * Lets key columns marked on input A's sample be edited into the shell's record, then saved and
 * run; the shared base resets the record and drives the menu, and the preview is rebuilt from the
 * record after each choice that keeps the editor.
 */
#include "shell/delete_multiples_editor.h"

#include "shell/column_entries.h"
#include "shell/directive_editor.h"

namespace ledgra {
namespace {

class DeleteMultiplesEditor : public RecordEditor<DeleteMultiplesRecord> {
 public:
  explicit DeleteMultiplesEditor(Shell& shell)
      : RecordEditor(shell, ToolId::deleteMultiples, shell.deleteMultiplesRecord, kChoiceListX, "ZvDelM Options"),
        entries_(record_.fields, state_) {}

 private:
  MenuRows menuRows() override {
    MenuRows rows = entries_.rows();
    rows.push_back(loadRow());
    rows.push_back(runToolRow(" Execute ZDelM "));  // so labelled, under the title "ZvDelM Options"
    return rows;
  }

  void afterChoice() override { state_.previewLine = deleteMultiplesPreview(record_, state_.sampleA); }

  // Built from record_ and state_, which the base classes bind before this member is constructed.
  MarkedKeyEntries entries_;
};

}  // namespace

std::string deleteMultiplesPreview(const DeleteMultiplesRecord& record, const std::string& sample) {
  return fieldTextsPreview(record.fields, sample);
}

void runDeleteMultiplesEditor(Shell& shell) { DeleteMultiplesEditor(shell).run(); }

}  // namespace ledgra
