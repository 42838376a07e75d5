#include "shell/fix_editor.h"

#include "shell/editor_framework.h"
#include "shell/marking.h"
#include "shell/samples.h"
#include "shell/shell_screen.h"

namespace ledgra {
namespace {

enum FixItem : int { kFixDelimiters = 1, kFixLoad = 2, kFixRun = 3 };

int runFixMenu(Shell& shell) {
  PickList menu(35, 4, 3);
  menu.setFrameStyle(8);
  menu.setTitle("Options");
  menu.addTopic(" Enter delimiters");
  menu.addTopic(" Load Directive File ");
  menu.addTopic(" Run ZvFix");
  showStatusLine(shell.state, shell.menuBar.colors(), StatusMode::kPreview);
  return menu.runAndClose();
}

// One pass of the editor's menu; false when the editor is done.
bool fixStep(Shell& shell) {
  ShellState& state = shell.state;
  FixRecord& record = shell.fixRecord;
  switch (runFixMenu(shell)) {
    case kFixDelimiters:
      // An empty entry: the blank separates the fields.
      enterText(state);
      record.delimiters = state.enteredText;
      break;
    case kFixLoad: loadDirectiveInto(state, record); break;
    case kFixRun: return !saveWithFileNamesAndRun(shell, record, toolInfo(ToolId::fix));
    default: return false;
  }
  state.previewLine = record.delimiters;
  return true;
}

}  // namespace

void runFixEditor(Shell& shell) {
  if (!requireInput(shell.state, shell.state.inputAOpen)) return;
  shell.fixRecord = FixRecord{};
  shell.state.directiveName = toolInfo(ToolId::fix).defaultDirectiveName();
  while (fixStep(shell)) {
  }
}

}  // namespace ledgra
