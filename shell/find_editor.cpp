#include "shell/find_editor.h"

#include "shell/editor_framework.h"
#include "shell/marking.h"
#include "shell/samples.h"
#include "tools/frame/column_text.h"

namespace ledgra {
namespace {

enum FindItem : int { kFindCheckCase = 5, kFindLoad = 6, kFindExecute = 7 };

constexpr const char* kOperatorLines[] = {" EQ = ", " LT < ", " GT > ", " LE <=", " GE >=", " NE <>", " IN .."};

std::string connectiveSymbol(uint8_t connective) {
  switch (connective) {
    case kConnectiveFirst: return " ";
    case kConnectiveOr: return "+";
    case kConnectiveAnd: return "&";
    default: return "";
  }
}

// The "Op" list sets the operator (EQ when left with Esc); the value is
// asked for in any case.
void chooseOperator(ShellState& state, FindCondition& condition) {
  PickList list(15, 4, 7);
  list.setFrameStyle(8);
  list.setTitle("Op");
  for (const char* line : kOperatorLines) list.addTopic(line);
  const int chosen = list.runAndClose();
  condition.operatorCode = static_cast<uint8_t>(chosen != 0 ? chosen : kOperatorEqual);
  enterText(state);
  condition.value = state.enteredText.substr(0, FindCondition::kValueCapacity);
}

class FindEditor {
 public:
  explicit FindEditor(Shell& shell)
      : shell_(shell), state_(shell.state), conditions_(shell.findRecord.conditions) {}

  // One pass of the editor's menu; false when the editor is done.
  bool step() {
    PickList menu;
    initFieldOptions(shell_, menu);
    menu.addTopic(checkCaseLabel(shell_.findRecord.ignoreCase));
    menu.addTopic(" Load Directive File ");
    menu.addTopic(" Execute ZvFind ");
    menu.setTitle("ZvFind Options");
    menu.setRows(7);
    const int choice = menu.runAndClose();
    if (!act(choice)) return false;
    state_.previewLine = findPreview(shell_.findRecord);
    return true;
  }

 private:
  bool act(int choice) {
    switch (choice) {
      case kActionAdd: add(); return true;
      case kActionRemove: remove(); return true;
      case kActionUpdate: update(); return true;
      case kActionInsert: insert(); return true;
      case kFindCheckCase: shell_.findRecord.ignoreCase = !shell_.findRecord.ignoreCase; return true;
      case kFindLoad: loadDirectiveInto(state_, shell_.findRecord); return true;
      case kFindExecute: return !execute();
      default: return false;
    }
  }

  int count() const { return static_cast<int>(conditions_.size()); }
  FindCondition& at(int i) { return conditions_[static_cast<size_t>(i - 1)]; }
  int chooseEntry() {
    return chooseField(count(), [this](int i) { return std::string(columnText(state_.sampleA, at(i).start, at(i).length)); });
  }

  // Marks the columns of condition i, then asks for its operator and value;
  // false, with nothing changed, when the marking is cancelled.
  bool inputCondition(int i, uint8_t connective) {
    if (!markColumns(state_, state_.sampleA, state_.inputA)) return false;
    FindCondition& condition = at(i);
    condition.connective = connective;
    condition.start = static_cast<uint8_t>(state_.markFirst);
    condition.length = static_cast<uint8_t>(state_.markLast - state_.markFirst + 1);
    chooseOperator(state_, condition);
    return true;
  }

  // The first condition has no connective to ask for; the others ask OR or
  // AND first, and Esc there ends the input.
  bool inputConditionAt(int i) {
    if (i == 1) return inputCondition(1, kConnectiveFirst);
    const int connective = chooseType(TypeSet::kConnective);
    return connective != 0 && inputCondition(i, static_cast<uint8_t>(connective));
  }

  void add() {
    if (!roomForEntry(count())) return;
    conditions_.emplace_back();
    if (!inputConditionAt(count())) conditions_.pop_back();
  }

  void remove() {
    if (count() == 0) return;
    const int i = chooseEntry();
    if (i == 0) return;
    conditions_.erase(conditions_.begin() + (i - 1));
    if (i == 1 && count() > 0) at(1).connective = kConnectiveFirst;
  }

  void update() {
    if (count() == 0) return;
    const int i = chooseEntry();
    if (i != 0) inputConditionAt(i);
  }

  // A condition inserted at 1 becomes the first; the one that was first
  // moves to 2 and keeps its connective, which the tool reads as OR.
  void insert() {
    if (count() == 0 || !roomForEntry(count())) return;
    const int i = chooseEntry();
    if (i == 0) return;
    const auto position = conditions_.begin() + (i - 1);
    conditions_.insert(position, *position);
    if (!inputConditionAt(i)) conditions_.erase(conditions_.begin() + (i - 1));
  }

  bool execute() { return saveWithFileNamesAndRun(shell_, shell_.findRecord, toolInfo(ToolId::find)); }

  Shell& shell_;
  ShellState& state_;
  std::vector<FindCondition>& conditions_;
};

}  // namespace

std::string findPreview(const FindRecord& record) {
  std::string preview;
  int number = 0;
  for (const FindCondition& condition : record.conditions)
    preview += connectiveSymbol(condition.connective) + "F" + std::to_string(++number);
  return preview.substr(0, kMaxShellText);
}

std::string checkCaseLabel(bool ignoreCase) { return std::string(" Check Case ") + (ignoreCase ? "OFF" : "ON"); }

void runFindEditor(Shell& shell) {
  if (!requireInput(shell.state, shell.state.inputAOpen)) return;
  shell.findRecord = FindRecord{};
  shell.findRecord.ignoreCase = true;
  shell.state.directiveName = toolInfo(ToolId::find).defaultDirectiveName();
  FindEditor editor(shell);
  while (editor.step()) {
  }
}

}  // namespace ledgra
