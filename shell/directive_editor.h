#pragma once

#include <optional>
#include <string>

#include "shell/choice_list.h"
#include "shell/editor_framework.h"
#include "shell/shell.h"
#include "tools/frame/tool_catalogue.h"

namespace ledgra {

// What every directive editor shares: its tool, its record's reset and its
// menu of rows. run() is the one way an editor runs.
class DirectiveEditor {
 public:
  virtual ~DirectiveEditor() = default;

  // Message 2 and nothing else unless the editor's inputs are open;
  // otherwise the record is reset, the directive name becomes the tool's
  // default, and the menu runs (the preview on the status line) until Esc
  // or a row that ends the editor.
  void run();

 protected:
  // The menu stands at column `menuX`, row 4, titled `menuTitle`.
  DirectiveEditor(Shell& shell, ToolId tool, int menuX, std::string menuTitle);

  // Clears the record and puts in the editor's defaults.
  virtual void resetRecord() = 0;
  // The menu's rows, built for every pass: a label may show a setting.
  virtual MenuRows menuRows() = 0;
  // After every choice that keeps the editor.
  virtual void afterChoice() {}
  // Input A must be open (message 2 otherwise).
  virtual bool inputsOpen();

  // " Load Directive File ": `record` from the directive file; with
  // `sayLoaded` the preview then reads "Directives loaded".
  template <class Record>
  MenuRow loadRow(Record& record, bool sayLoaded = false) {
    return stayingRow(" Load Directive File ", [this, &record, sayLoaded] {
      if (loadDirectiveInto(state_, record) && sayLoaded) state_.previewLine = "Directives loaded";
    });
  }

  // The row that saves `record` with input A's name and the output name
  // ("CON" when none is named and `consoleWhenUnnamed`) and runs the tool;
  // the editor ends once the tool ran, and goes on when a name cannot be
  // stored.
  template <class Record>
  MenuRow runToolRow(std::string label, Record& record, bool consoleWhenUnnamed = false) {
    return {std::move(label), [this, &record, consoleWhenUnnamed] {
              const std::optional<std::string> output =
                  consoleWhenUnnamed ? std::optional(outputOrConsole(state_.outputName)) : std::nullopt;
              return !saveWithFileNamesAndRun(shell_, record, tool_, output);
            }};
  }

  Shell& shell_;
  ShellState& state_;
  const ToolInfo& tool_;

 private:
  int menuX_;
  std::string menuTitle_;
};

}  // namespace ledgra
