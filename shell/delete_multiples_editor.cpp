#include "shell/delete_multiples_editor.h"

#include "shell/column_entries.h"
#include "shell/directive_editor.h"

namespace ledgra {
namespace {

class DeleteMultiplesEditor : public DirectiveEditor {
 public:
  explicit DeleteMultiplesEditor(Shell& shell)
      : DirectiveEditor(shell, ToolId::deleteMultiples, kChoiceListX, "ZvDelM Options"),
        record_(shell.deleteMultiplesRecord),
        entries_(record_.fields, state_) {}

 private:
  void resetRecord() override { record_ = DeleteMultiplesRecord{}; }

  MenuRows menuRows() override {
    MenuRows rows = entries_.rows();
    rows.push_back(loadRow(record_));
    rows.push_back(runToolRow(" Execute ZDelM ", record_));  // so labelled, under the title "ZvDelM Options"
    return rows;
  }

  void afterChoice() override { state_.previewLine = deleteMultiplesPreview(record_, state_.sampleA); }

  DeleteMultiplesRecord& record_;
  MarkedKeyEntries entries_;
};

}  // namespace

std::string deleteMultiplesPreview(const DeleteMultiplesRecord& record, const std::string& sample) {
  return fieldTextsPreview(record.fields, sample);
}

void runDeleteMultiplesEditor(Shell& shell) { DeleteMultiplesEditor(shell).run(); }

}  // namespace ledgra
