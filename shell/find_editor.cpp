#include "shell/find_editor.h"

#include "shell/column_entries.h"
#include "shell/directive_editor.h"
#include "shell/marking.h"

namespace ledgra {
namespace {

const std::vector<std::string> kConnectiveLines = {" OR Search Window", " AND Search Window"};
const std::vector<std::string> kOperatorLines = {" EQ = ", " LT < ", " GT > ", " LE <=", " GE >=", " NE <>", " IN .."};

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
  const int chosen = chooseFromList(kChoiceListX, kChoiceListY, "Op", kOperatorLines);
  condition.operatorCode = static_cast<uint8_t>(chosen != 0 ? chosen : kOperatorEqual);
  enterText(state);
  condition.value = state.enteredText.substr(0, FindCondition::kValueCapacity);
}

class FindEditor : public RecordEditor<FindRecord> {
 public:
  explicit FindEditor(Shell& shell)
      : RecordEditor(shell, ToolId::find, shell.findRecord, kChoiceListX, "ZvFind Options"),
        conditions_(record_.conditions, state_) {}

 private:
  void resetRecord() override {
    RecordEditor::resetRecord();
    record_.ignoreCase = true;
  }

  MenuRows menuRows() override {
    const auto input = [this](FindCondition& condition, int place) { return inputCondition(condition, place); };
    MenuRows rows = fieldActionRows(
        [=, this] {
          conditions_.add(input);
          return true;
        },
        [this] { remove(); }, [=, this] { conditions_.update(input); }, [=, this] { conditions_.insert(input); });
    rows.push_back(
        stayingRow(checkCaseLabel(record_.ignoreCase), [this] { record_.ignoreCase = !record_.ignoreCase; }));
    rows.push_back(loadRow());
    rows.push_back(runToolRow(" Execute ZvFind "));
    return rows;
  }

  void afterChoice() override { state_.previewLine = findPreview(record_); }

  // The condition at `place`: the first has no connective to ask for; the
  // others ask OR or AND first, and Esc there ends the input. Then its
  // columns (false when the marking is cancelled), its operator and value.
  // A condition inserted at 1 becomes the first; the one that was first
  // moves to 2 and keeps its connective, which the tool reads as OR.
  bool inputCondition(FindCondition& condition, int place) {
    uint8_t connective = kConnectiveFirst;
    if (place != 1) {
      const int chosen = chooseType(kConnectiveLines);
      if (chosen == 0) return false;
      connective = static_cast<uint8_t>(chosen);
    }
    if (!markColumnsInto(condition, state_)) return false;
    condition.connective = connective;
    chooseOperator(state_, condition);
    return true;
  }

  // When the first condition goes, the next becomes the first.
  void remove() {
    if (conditions_.remove() == 1 && !record_.conditions.empty())
      record_.conditions.front().connective = kConnectiveFirst;
  }

  ColumnEntries<FindCondition> conditions_;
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

void runFindEditor(Shell& shell) { FindEditor(shell).run(); }

}  // namespace ledgra
