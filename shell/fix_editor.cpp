#include "shell/fix_editor.h"

#include "shell/directive_editor.h"
#include "shell/marking.h"

namespace ledgra {
namespace {

class FixEditor : public RecordEditor<FixRecord> {
 public:
  explicit FixEditor(Shell& shell)
      : RecordEditor(shell, ToolId::fix, shell.fixRecord, kMenuListX, "Options") {}

 private:
  MenuRows menuRows() override {
    return {stayingRow(" Enter delimiters", [this] { enterDelimiters(); }), loadRow(),
            runToolRow(" Run ZvFix")};
  }

  void afterChoice() override { state_.previewLine = record_.delimiters; }

  // An empty entry: the blank separates the fields.
  void enterDelimiters() {
    enterText(state_);
    record_.delimiters = state_.enteredText;
  }
};

}  // namespace

void runFixEditor(Shell& shell) { FixEditor(shell).run(); }

}  // namespace ledgra
