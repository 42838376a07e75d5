#pragma once

#include <optional>
#include <string>

#include "shell/shell_state.h"
#include "tools/frame/tool_catalogue.h"
#include "wind/file_picker.h"

namespace ledgra {

struct PickedFile {
  int status = kPickDone;  // kPickDone, kPickNoMemory or kPickTooManyNames
  std::string name;        // "" when the user left the list without a name
};

// The file picker over the current directory, as the "Files" items use it,
// titled `title`: a full name, the text typed at "! Enter Name" as typed,
// or "".
PickedFile pickFileName(const std::string& title);

// The picker over `tool`'s directive files: its default directive file
// first when it exists, then the numbered ones made beside a batch file
// (its batch extension and a number); other files are reached as in any
// listing, by walking or typing their name.
PickedFile pickDirectiveFile(const ToolInfo& tool);

// True for a name of `tool`'s directive files as pickDirectiveFile lists
// them: the default name, or a numbered name whose extension letters match
// whatever their case.
bool isDirectiveFileOf(const ToolInfo& tool, const std::string& name);

// The picked name; nothing, after message 3 or 4, when the listing could
// not be sorted, and nothing when the user left the list without a name
// and `emptyCounts` is false.
std::optional<std::string> pickedNameOrMessage(const PickedFile& picked, ShellState& state, bool emptyCounts);

}  // namespace ledgra
