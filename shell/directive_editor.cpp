/*
 * Runs the menu loop that directive editors share: after the input check and the reset, each pass
 * shows the preview, builds the rows anew and runs one choice, until runMenuRows returns false.
 */
#include "shell/directive_editor.h"

#include <utility>

#include "shell/samples.h"
#include "shell/shell_screen.h"

namespace ledgra {

DirectiveEditor::DirectiveEditor(Shell& shell, ToolId tool, int menuX, std::string menuTitle)
    : shell_(shell), state_(shell.state), tool_(toolInfo(tool)), menuX_(menuX), menuTitle_(std::move(menuTitle)) {}

bool DirectiveEditor::inputsOpen() { return requireInput(state_, state_.inputA); }

void DirectiveEditor::run() {
  if (!inputsOpen()) return;
  // Comes after the input check, so a refused start leaves the previous record as it was.
  resetRecord();
  state_.directiveName = tool_.defaultDirectiveName();
  for (;;) {
    showStatusLine(state_, shell_.menuBar.colors(), StatusMode::kPreview);
    if (!runMenuRows(menuX_, menuTitle_, menuRows())) return;
    afterChoice();
  }
}

}  // namespace ledgra
