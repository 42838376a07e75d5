#include "shell/report_editor.h"

#include <array>
#include <string>

#include "shell/column_entries.h"
#include "shell/directive_editor.h"
#include "shell/field_sub_menu.h"
#include "shell/marking.h"
#include "shell/prompt_entry.h"
#include "wind/line_edit_window.h"

namespace ledgra {
namespace {

constexpr int16_t kDefaultLineSize = 80;
constexpr int16_t kDefaultPageLength = 66;

class ReportEditor : public RecordEditor<ReportRecord> {
 public:
  explicit ReportEditor(Shell& shell)
      : RecordEditor(shell, ToolId::report, shell.reportRecord, kMenuListX, "Parameters") {}

 private:
  void resetRecord() override {
    RecordEditor::resetRecord();
    record_.lineSize = kDefaultLineSize;
    record_.pageLength = kDefaultPageLength;
  }

  // Without an output name the report goes to the standard output.
  MenuRows menuRows() override {
    return {stayingRow(" Page Layout", [this] { editPageLayout(); }),
            stayingRow(" Options", [this] { editOptions(); }),
            stayingRow(" Field Define", [this] { defineFields(); }),
            loadRow(/*sayLoaded=*/true),
            runToolRow(" Run ZvRW")};
  }

  // The line editor at column 35, row 4 over `text`: Enter or the left
  // button store the edit, Esc or the right button keep the text.
  void editInLineEditor(const char* title, std::string& text) {
    lineEditor_.init(kMenuListX, kChoiceListY, 35);
    lineEditor_.setTitle(title);
    lineEditor_.editText(text);
  }

  // Title or footer line 1 to 3, as the "Line" list chooses it.
  void editLineOf(const char* title, std::array<std::string, 3>& lines) {
    const int line = chooseFromList(kMenuListX, kChoiceListY, "Line", {" 1 ", " 2", " 3"});
    if (line != 0) editInLineEditor(title, lines[static_cast<size_t>(line - 1)]);
  }

  // Until " Done" or Esc.
  void editPageLayout() {
    const MenuRows rows = {stayingRow(" Title", [this] { editLineOf("Enter Title", record_.titles); }),
                           stayingRow(" Footer ", [this] { editLineOf("Enter Footer", record_.footers); }),
                           doneRow(" Done")};
    while (runMenuRows(kMenuListX, "Layout", rows)) {
    }
  }

  // Until " Done" or Esc; anything but a whole number puts back the default.
  void editOptions() {
    const MenuRows rows = {
        stayingRow(" Line Size",
                   [this] {
                     if (!askInteger("LineSize :    ", record_.lineSize)) record_.lineSize = kDefaultLineSize;
                   }),
        stayingRow(" Page Length ",
                   [this] {
                     if (!askInteger("Page Length:   ", record_.pageLength)) record_.pageLength = kDefaultPageLength;
                   }),
        doneRow(" Done")};
    while (runMenuRows(kMenuListX, "Options", rows)) {
    }
  }

  // The heading, whichever way its window ends, then the marked columns;
  // the report writer computes the width itself.
  void editHeading(ReportField& field) {
    std::string heading = field.heading;
    editInLineEditor("Field Heading", heading);
    field.heading = heading.substr(0, ReportField::kHeadingCapacity);
    setMarkedColumns(field, state_);
  }

  // The status line is left as it is.
  void defineFields() {
    ColumnEntries<ReportField> actions(record_.fields, state_, [this](ReportField& field) {
      if (!markColumns(state_)) return false;
      editHeading(field);
      return true;
    });
    runFieldSubMenu(shell_, actions.rows());
  }

  LineEditWindow lineEditor_;
};

}  // namespace

void runReportEditor(Shell& shell) { ReportEditor(shell).run(); }

}  // namespace ledgra
