#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/runtime_error.h"
#include "shell/choice_list.h"
#include "shell/shell.h"
#include "tools/frame/record_codec.h"
#include "tools/frame/tool_catalogue.h"

namespace ledgra {

// An entry list holds this many entries at most.
inline constexpr int kMaxEntries = kTableSlots;

// The "Field" list of `count` entries (at least 1), each shown as its number
// and the first 55 characters of `describe(i)`: the chosen entry 1 .. count,
// or 0 for Esc or the right button.
int chooseField(int count, const std::function<std::string(int)>& describe);

// The four field actions' rows, " Add Field" to " Insert Field ", in the
// order every editor's field list shows them. `add` says whether the menu
// goes on (Esc in a list it asks first may end the editor); the others
// always keep it.
MenuRows fieldActionRows(std::function<bool()> add, std::function<void()> remove, std::function<void()> update,
                         std::function<void()> insert);

// False, after saying so in the message box, when a list of `count` entries
// is full.
bool roomForEntry(int count);

// Reads the directive file `name` into `bytes`: message 11 when it does not
// exist, message 12 when it cannot be read whole. True when loaded.
bool loadDirective(ShellState& state, const std::string& name, size_t size, RecordBytes& bytes);

// Message 12 for a directive file that cannot be used, with result `ioError`.
void refuseDirective(ShellState& state, int ioError);

// Loads the directive file `name` into `record`; a record that breaks its
// format (a count above 50) is refused with message 12 like an unreadable
// file or one of another size. The record is left as it was unless the load
// succeeds; the result says whether it did.
template <class Record>
bool loadDirectiveInto(ShellState& state, const std::string& name, Record& record) {
  RecordBytes bytes;
  if (!loadDirective(state, name, Record::kSize, bytes)) return false;
  try {
    record = Record::decode(RecordReader(bytes));
  } catch (const RecordFormatError&) {
    refuseDirective(state, kReadError);
    return false;
  }
  return true;
}

// A record's file name field for `name` (see recordFileName); when the name
// cannot be held, says so in the message box and gives nothing.
std::optional<std::string> fileNameForRecord(const std::string& name);

// The output name a tool that writes the screen by default is given: "CON"
// when no output is named.
inline std::string outputOrConsole(const std::string& outputName) {
  return outputName.empty() ? "CON" : outputName;
}

// False, after saying so in the message box, when the output file is input
// A or input B by whatever name or link: the tool, or the line combiner's
// redirection, would empty that input before reading it. A device and an
// empty output name never are.
bool outputSparesInputs(const ShellState& state);

// Writes `bytes` as the directive file (the default name, or the next
// numbered name beside the batch file while one is open, `directiveName`
// following) and runs `tool`'s command word of the shell's directory on it.
// False, with nothing saved or run, when the output is one of the inputs.
bool saveDirectiveAndRun(Shell& shell, const RecordBytes& bytes, const ToolInfo& tool);

// Puts input A's name and `outputName` (the output name unless given) into
// `record`, then saves it and runs `tool` on it as
// saveDirectiveAndRun does. False, with nothing saved or run, when a name
// cannot be held or the output is one of the inputs.
template <class Record>
bool saveWithFileNamesAndRun(Shell& shell, Record& record, const ToolInfo& tool,
                             const std::optional<std::string>& outputName = std::nullopt) {
  const auto input = fileNameForRecord(shell.state.fileNameA);
  if (!input) return false;
  const auto output = fileNameForRecord(outputName.value_or(shell.state.outputName));
  if (!output) return false;
  record.inputFile = *input;
  record.outputFile = *output;
  return saveDirectiveAndRun(shell, record.encode(), tool);
}

}  // namespace ledgra
