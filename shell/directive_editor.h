#pragma once

#include <optional>
#include <string>
#include <utility>

#include "shell/choice_list.h"
#include "shell/editor_framework.h"
#include "shell/pick_file.h"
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

  Shell& shell_;
  ShellState& state_;
  const ToolInfo& tool_;

 private:
  int menuX_;
  std::string menuTitle_;
};

// A directive editor on the shell's record of its tool.
template <class Record>
class RecordEditor : public DirectiveEditor {
 protected:
  RecordEditor(Shell& shell, ToolId tool, Record& record, int menuX, std::string menuTitle)
      : DirectiveEditor(shell, tool, menuX, std::move(menuTitle)), record_(record) {}

  // The record cleared to zero bytes; editors with defaults add them.
  void resetRecord() override { record_ = Record{}; }

  // " Load Directive File ": the record from a directive file of the tool
  // picked from the file picker (Esc leaves the record); with `sayLoaded`
  // the preview then reads "Directives loaded". The name the next save
  // writes stays the default.
  MenuRow loadRow(bool sayLoaded = false) {
    return stayingRow(" Load Directive File ", [this, sayLoaded] {
      const auto name = pickedNameOrMessage(pickDirectiveFile(tool_), state_, false);
      if (name && loadDirectiveInto(state_, *name, record_) && sayLoaded) state_.previewLine = "Directives loaded";
    });
  }

  // The row that saves the record with input A's name and the output name
  // ("CON" when none is named and `consoleWhenUnnamed`) and runs the tool;
  // the editor ends once the tool ran, and goes on when a name cannot be
  // stored.
  MenuRow runToolRow(std::string label, bool consoleWhenUnnamed = false) {
    return {std::move(label), [this, consoleWhenUnnamed] {
              const std::optional<std::string> output =
                  consoleWhenUnnamed ? std::optional(outputOrConsole(state_.outputName)) : std::nullopt;
              return !saveWithFileNamesAndRun(shell_, record_, tool_, output);
            }};
  }

  Record& record_;
};

}  // namespace ledgra
