#include "shell/report_editor.h"

#include <array>
#include <string>

#include "shell/choice_list.h"
#include "shell/editor_framework.h"
#include "shell/entry_list_actions.h"
#include "shell/field_sub_menu.h"
#include "shell/marking.h"
#include "shell/prompt_entry.h"
#include "shell/samples.h"
#include "shell/shell_screen.h"
#include "tools/frame/column_text.h"
#include "wind/line_edit_window.h"

namespace ledgra {
namespace {

enum ReportItem : int { kReportLayout = 1, kReportOptions, kReportFields, kReportLoad, kReportRun };
enum LayoutItem : int { kLayoutTitle = 1, kLayoutFooter };
enum OptionsItem : int { kOptionLineSize = 1, kOptionPageLength };

constexpr int16_t kDefaultLineSize = 80;
constexpr int16_t kDefaultPageLength = 66;

class ReportEditor {
 public:
  explicit ReportEditor(Shell& shell) : shell_(shell), state_(shell.state), record_(shell.reportRecord) {}

  // One pass of the editor's menu; false when the editor is done.
  bool step() {
    showStatusLine(state_, shell_.menuBar.colors(), StatusMode::kPreview);
    const int choice = chooseFromList(
        35, 4, "Parameters", {" Page Layout", " Options", " Field Define", " Load Directive File ", " Run ZvRW"});
    switch (choice) {
      case kReportLayout: editPageLayout(); return true;
      case kReportOptions: editOptions(); return true;
      case kReportFields: defineFields(); return true;
      case kReportLoad:
        if (loadDirectiveInto(state_, record_)) state_.previewLine = "Directives loaded";
        return true;
      case kReportRun: return !run();
      default: return false;
    }
  }

 private:
  // The line editor at column 35, row 4 over `text`: Enter or the left
  // button store the edit, Esc or the right button keep the text.
  void editInLineEditor(const char* title, std::string& text) {
    lineEditor_.init(35, 4, 35);
    lineEditor_.setTitle(title);
    lineEditor_.editText(text);
  }

  // Title or footer line 1 to 3, as the "Line" list chooses it.
  void editLineOf(const char* title, std::array<std::string, 3>& lines) {
    const int line = chooseFromList(35, 4, "Line", {" 1 ", " 2", " 3"});
    if (line != 0) editInLineEditor(title, lines[static_cast<size_t>(line - 1)]);
  }

  // Until " Done" or Esc.
  void editPageLayout() {
    for (;;) {
      const int item = chooseFromList(35, 4, "Layout", {" Title", " Footer ", " Done"});
      if (item == kLayoutTitle) {
        editLineOf("Enter Title", record_.titles);
      } else if (item == kLayoutFooter) {
        editLineOf("Enter Footer", record_.footers);
      } else {
        return;
      }
    }
  }

  // Until " Done" or Esc; anything but a whole number puts back the default.
  void editOptions() {
    for (;;) {
      const int item = chooseFromList(35, 4, "Options", {" Line Size", " Page Length ", " Done"});
      if (item == kOptionLineSize) {
        if (!askInteger("LineSize :    ", record_.lineSize)) record_.lineSize = kDefaultLineSize;
      } else if (item == kOptionPageLength) {
        if (!askInteger("Page Length:   ", record_.pageLength)) record_.pageLength = kDefaultPageLength;
      } else {
        return;
      }
    }
  }

  // The heading, whichever way its window ends, then the marked columns;
  // the report writer computes the width itself.
  void editHeading(ReportField& field) {
    std::string heading = field.heading;
    editInLineEditor("Field Heading", heading);
    field.heading = heading.substr(0, ReportField::kHeadingCapacity);
    const ColumnRange range = markedColumnRange(state_);
    field.start = range.start;
    field.length = range.length;
  }

  // The status line is left as it is.
  void defineFields() {
    EntryListActions<ReportField> actions(
        record_.fields,
        [this](const ReportField& field) { return std::string(columnText(state_.sampleA, field.start, field.length)); },
        [this](ReportField& field) {
          if (!markColumns(state_, state_.sampleA, state_.inputA)) return false;
          editHeading(field);
          return true;
        });
    runFieldSubMenu(shell_, [&actions](int choice) { actions.run(choice); });
  }

  // True when the tool ran; a name that cannot be stored keeps the editor.
  // Without an output name the report goes to the standard output.
  bool run() { return saveWithFileNamesAndRun(shell_, record_, toolInfo(ToolId::report)); }

  Shell& shell_;
  ShellState& state_;
  ReportRecord& record_;
  LineEditWindow lineEditor_;
};

}  // namespace

void runReportEditor(Shell& shell) {
  if (!requireInput(shell.state, shell.state.inputAOpen)) return;
  shell.reportRecord = ReportRecord{};
  shell.reportRecord.lineSize = kDefaultLineSize;
  shell.reportRecord.pageLength = kDefaultPageLength;
  shell.state.directiveName = toolInfo(ToolId::report).defaultDirectiveName();
  ReportEditor editor(shell);
  while (editor.step()) {
  }
}

}  // namespace ledgra
