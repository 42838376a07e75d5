#pragma once

#include <span>
#include <string>

#include "tools/frame/tool_frame.h"

namespace ledgra {

// A directive tool run from options instead of a directive file: --help,
// --version, --print FILE, --save FILE and @FILE, or the record the options
// give handed to `body` exactly as one read from a file. A wrong option or
// value ends with exit code 2 before any file is opened.
int runToolOptions(const ToolInfo& info, std::span<const std::string> arguments, const ToolBody& body);

}  // namespace ledgra
