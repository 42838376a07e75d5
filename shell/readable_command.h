#pragma once

#include <string>

namespace ledgra {

// The "#" comment that the batch file gets before a tool's command line:
// the same run written as the tool's options, so a reader sees what the
// line does (`sh` skips it). The command line is a tool's command word and
// one directive file; for any other command, or a directive file that
// cannot be read, there is no comment and the result is empty.
std::string readableCommandComment(const std::string& commandLine);

}  // namespace ledgra
