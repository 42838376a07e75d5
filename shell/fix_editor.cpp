#include "shell/fix_editor.h"

#include "shell/directive_editor.h"
#include "shell/marking.h"

namespace ledgra {
namespace {

class FixEditor : public DirectiveEditor {
 public:
  explicit FixEditor(Shell& shell)
      : DirectiveEditor(shell, ToolId::fix, kMenuListX, "Options"), record_(shell.fixRecord) {}

 private:
  void resetRecord() override { record_ = FixRecord{}; }

  MenuRows menuRows() override {
    return {stayingRow(" Enter delimiters", [this] { enterDelimiters(); }), loadRow(record_),
            runToolRow(" Run ZvFix", record_)};
  }

  void afterChoice() override { state_.previewLine = record_.delimiters; }

  // An empty entry: the blank separates the fields.
  void enterDelimiters() {
    enterText(state_);
    record_.delimiters = state_.enteredText;
  }

  FixRecord& record_;
};

}  // namespace

void runFixEditor(Shell& shell) { FixEditor(shell).run(); }

}  // namespace ledgra
