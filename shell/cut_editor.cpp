#include "shell/cut_editor.h"

#include "shell/editor_framework.h"
#include "shell/marking.h"
#include "shell/samples.h"
#include "tools/frame/column_text.h"

namespace ledgra {
namespace {

enum CutItem : int { kCutLoad = 5, kCutExecute = 6 };
enum CutSource : int { kFromFile = 1, kLiteral = 2 };

std::string describeField(const FieldSpec& field, const std::string& sample) {
  if (!field.isColumnRange()) return field.literal;
  return std::string(columnText(sample, field.start, field.length));
}

// The marked range as a field; what else the entry held stays.
void makeMarkedField(FieldSpec& field, const ShellState& state) {
  field.kind = 0;
  field.start = static_cast<uint8_t>(state.markFirst);
  field.length = static_cast<uint8_t>(state.markLast - state.markFirst + 1);
}

void makeLiteralField(FieldSpec& field, const ShellState& state) {
  field.kind = 1;
  field.literal = state.enteredText.substr(0, FieldSpec::kLiteralCapacity);
}

class CutEditor {
 public:
  explicit CutEditor(Shell& shell) : shell_(shell), state_(shell.state), fields_(shell.cutRecord.fields) {}

  // One pass of the editor's menu; false when the editor is done.
  bool step() {
    PickList menu;
    initFieldOptions(shell_, menu);
    menu.addTopic(" Load Directive File ");
    menu.addTopic(" Execute ZvTU ");
    menu.setTitle("ZvTU Options");
    menu.setRows(6);
    const int choice = menu.runAndClose();
    if (!act(choice)) return false;
    state_.previewLine = cutPreview(shell_.cutRecord, state_.sampleA);
    return true;
  }

 private:
  bool act(int choice) {
    switch (choice) {
      case kActionAdd: return add();
      case kActionRemove: remove(); return true;
      case kActionUpdate: update(); return true;
      case kActionInsert: insert(); return true;
      case kCutLoad: loadDirectiveInto(state_, shell_.cutRecord); return true;
      case kCutExecute: return !execute();
      default: return false;
    }
  }

  int count() const { return static_cast<int>(fields_.size()); }
  int chooseEntry() {
    return chooseField(count(), [this](int i) { return describeField(fields_[static_cast<size_t>(i - 1)], state_.sampleA); });
  }
  bool mark() { return markColumns(state_, state_.sampleA, state_.inputA); }

  // Esc in the "Type" list leaves the editor.
  bool add() {
    if (!roomForEntry(count())) return true;
    const int source = chooseType(TypeSet::kCutSource);
    if (source == kFromFile) {
      if (mark()) makeMarkedField(fields_.emplace_back(), state_);
    } else if (source == kLiteral) {
      enterText(state_);
      makeLiteralField(fields_.emplace_back(), state_);
    }
    return source != 0;
  }

  void remove() {
    if (count() == 0) return;
    const int i = chooseEntry();
    if (i != 0) fields_.erase(fields_.begin() + (i - 1));
  }

  void update() {
    if (count() == 0) return;
    const int i = chooseEntry();
    if (i == 0) return;
    FieldSpec& field = fields_[static_cast<size_t>(i - 1)];
    const int source = chooseType(TypeSet::kCutSource);
    if (source == kFromFile && mark()) makeMarkedField(field, state_);
    if (source == kLiteral) {
      enterText(state_);
      makeLiteralField(field, state_);
    }
  }

  // The entry at i moves down with the others; the new one takes its place
  // starting from a copy of it.
  void insert() {
    if (count() == 0 || !roomForEntry(count())) return;
    const int i = chooseEntry();
    if (i == 0) return;
    const auto at = fields_.begin() + (i - 1);
    const int source = chooseType(TypeSet::kCutSource);
    if (source == kFromFile && mark()) makeMarkedField(*fields_.insert(at, *at), state_);
    if (source == kLiteral) {
      enterText(state_);
      makeLiteralField(*fields_.insert(at, *at), state_);
    }
  }

  // True when the tool ran; a name that cannot be stored keeps the editor.
  bool execute() { return saveWithFileNamesAndRun(shell_, shell_.cutRecord, toolInfo(ToolId::cut)); }

  Shell& shell_;
  ShellState& state_;
  std::vector<FieldSpec>& fields_;
};

}  // namespace

std::string cutPreview(const CutRecord& record, const std::string& sample) {
  std::string preview;
  for (const FieldSpec& field : record.fields) preview += describeField(field, sample);
  return preview.substr(0, kMaxShellText);
}

void runCutEditor(Shell& shell) {
  if (!requireInput(shell.state, shell.state.inputAOpen)) return;
  shell.cutRecord = CutRecord{};
  shell.state.directiveName = toolInfo(ToolId::cut).defaultDirectiveName();
  CutEditor editor(shell);
  while (editor.step()) {
  }
}

}  // namespace ledgra
