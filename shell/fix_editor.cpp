#include "shell/fix_editor.h"

#include "shell/directive_editor.h"
#include "shell/marking.h"
#include "shell/prompt_entry.h"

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

  // "Enter text :" over the current delimiters; Esc or an empty entry
  // keeps them. None at all (the start) means the blank, as does a blank.
  void enterDelimiters() {
    promptEdit(std::string(kEnterTextPrompt) + std::string(kEnteredTextWidth, ' '), record_.delimiters);
    state_.enteredText = record_.delimiters;
  }
};

}  // namespace

void runFixEditor(Shell& shell) { FixEditor(shell).run(); }

}  // namespace ledgra
