#include "shell/count_multiples_editor.h"

#include "shell/column_entries.h"
#include "shell/editor_framework.h"
#include "shell/samples.h"

namespace ledgra {
namespace {

enum CountItem : int { kCountOutputOption = 5, kCountLoad = 6, kCountExecute = 7 };
enum OutputLine : int { kOnlyField = 1, kWholeLine = 2 };

constexpr size_t kWholeLinePreview = 79;

// The "Output" list: the key fields or the whole line; Esc keeps the choice.
void chooseOutput(CountMultiplesRecord& record) {
  PickList list(15, 4, 2);
  list.setFrameStyle(8);
  list.setTitle("Output");
  list.addTopic("  Only Field");
  list.addTopic("  Whole Line ");
  const int chosen = list.runAndClose();
  if (chosen != 0) record.wholeLine = chosen == kWholeLine;
}

class CountMultiplesEditor {
 public:
  explicit CountMultiplesEditor(Shell& shell)
      : shell_(shell), state_(shell.state), record_(shell.countMultiplesRecord), entries_(record_.fields, state_) {}

  // One pass of the editor's menu; false when the editor is done.
  bool step() {
    PickList menu;
    initFieldOptions(shell_, menu);
    menu.addTopic(" Output Option");
    menu.addTopic(" Load Directive File ");
    menu.addTopic(" Execute ZvCntM ");
    menu.setTitle("ZvCntM Options");
    menu.setRows(7);
    const int choice = menu.runAndClose();
    if (!act(choice)) return false;
    state_.previewLine = countMultiplesPreview(record_, state_.sampleA);
    return true;
  }

 private:
  bool act(int choice) {
    if (entries_.run(choice)) return true;
    switch (choice) {
      case kCountOutputOption: chooseOutput(record_); return true;
      case kCountLoad: loadDirectiveInto(state_, record_); return true;
      case kCountExecute: return !saveWithFileNamesAndRun(shell_, record_, toolInfo(ToolId::countMultiples));
      default: return false;
    }
  }

  Shell& shell_;
  ShellState& state_;
  CountMultiplesRecord& record_;
  MarkedKeyEntries entries_;
};

}  // namespace

std::string countMultiplesPreview(const CountMultiplesRecord& record, const std::string& sample) {
  if (record.wholeLine) return sample.substr(0, kWholeLinePreview);
  return fieldTextsPreview(record.fields, sample);
}

void runCountMultiplesEditor(Shell& shell) {
  if (!requireInput(shell.state, shell.state.inputAOpen)) return;
  shell.countMultiplesRecord = CountMultiplesRecord{};  // runs reported by their key fields
  shell.state.directiveName = toolInfo(ToolId::countMultiples).defaultDirectiveName();
  CountMultiplesEditor editor(shell);
  while (editor.step()) {
  }
}

}  // namespace ledgra
