#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/console/console.h"

namespace ledgra {

// Opens the program's console; on refusal gives none and says why in `error`.
using ConsoleOpener = std::function<std::unique_ptr<Console>(std::string& error)>;

// True when the name is that of an existing file that is not a directory.
bool namedFileExists(const std::string& name);

// The message box for a name that names no file, closed by PgDn, Esc or the
// right button.
void showMissingFile();

// Shows one file on the installed console: the shaded screen, the file in
// the viewer window until Esc or the right button (or the message box when
// the name names no file), then a cleared screen. The name is used as given.
void viewFile(const std::string& fileName);

// The viewer program. With no argument it ends at once; otherwise the
// colours of the configuration file at `configPath` are taken, the console
// is opened and the first argument is shown. Returns the exit code: 0, or 1
// when the console cannot be opened.
int runViewer(const std::vector<std::string>& arguments, const ConsoleOpener& openConsole,
              const std::string& configPath);

}  // namespace ledgra
