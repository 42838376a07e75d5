/*
 * Runs the file picker for the shell, over all files or narrowed to one tool's directive files,
 * and turns the outcome into a name. Both ways of picking share one setup and return status and
 * name without reporting a failure. The caller passes that result to pickedNameOrMessage, which
 * shows the message for a failed listing.
 */
#include "shell/pick_file.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "shell/messages.h"

namespace ledgra {
namespace {

constexpr const char* kDirectiveTitle = "Load File";

// Any filter must be set on the picker before this call, since it runs the list to its end.
PickedFile runPicker(FilePicker& picker, const std::string& title) {
  picker.init(8, 4, 10, false, kAnyAttributes);
  picker.setTitle(title);
  picker.setFrameStyle(8);
  PickedFile picked;
  picked.status = picker.pickFile(picked.name, "/*.*");
  return picked;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters of b as a has. The
  // casts keep bytes above 127 from reaching toupper as negative values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// The extension of a name, from its last dot; a dot that begins the name
// starts none.
std::string_view extensionOf(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? std::string_view() : name.substr(dot);
}

}  // namespace

PickedFile pickFileName(const std::string& title) {
  FilePicker picker;
  return runPicker(picker, title);
}

bool isDirectiveFileOf(const ToolInfo& tool, const std::string& name) {
  if (name == tool.defaultDirectiveName()) return true;
  const std::string_view extension = extensionOf(name);
  // A numbered name: the batch extension, then a number.
  const std::string_view letters = tool.batchExtension;
  // An extension no longer than the letters has no number, and all_of would accept that empty
  // rest. With ".T" as the letters, ".t12" passes, ".T" is too short and ".T1a" fails at its last
  // character.
  if (extension.size() <= letters.size() || !equalsIgnoringCase(extension.substr(0, letters.size()), letters))
    return false;
  const std::string_view number = extension.substr(letters.size());
  return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

PickedFile pickDirectiveFile(const ToolInfo& tool) {
  FilePicker picker;
  picker.setFileFilter([&tool](const std::string& name) { return isDirectiveFileOf(tool, name); },
                       tool.defaultDirectiveName());
  return runPicker(picker, kDirectiveTitle);
}

std::optional<std::string> pickedNameOrMessage(const PickedFile& picked, ShellState& state, bool emptyCounts) {
  if (picked.status == kPickNoMemory) {
    showMessage(kMsgNoMemoryToSortDirectory, state.lastIoError);
    return std::nullopt;
  }
  if (picked.status == kPickTooManyNames) {
    showMessage(kMsgTooManyFiles, state.lastIoError);
    return std::nullopt;
  }
  // With emptyCounts set, an empty name comes back as a present but empty string, which callers
  // must tell apart from nullopt.
  if (picked.name.empty() && !emptyCounts) return std::nullopt;
  return picked.name;
}

}  // namespace ledgra
