#pragma once

#include <span>
#include <string>

#include "tools/frame/tool_frame.h"

namespace ledgra {

// A directive tool run from options instead of a directive file: --help,
// --version, --print FILE, --save FILE and @FILE, or the record the options
// give handed to `body` exactly as one read from a file. A wrong option or
// value ends with exit code 2 before any file is opened, and so does
// --save with an option whose setting a directive file cannot hold. The
// settings the options give beyond the record go to `body` with it.
int runToolOptions(const ToolInfo& info, std::span<const std::string> arguments, const SettingsToolBody& body);

}  // namespace ledgra
