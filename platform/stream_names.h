#pragma once

#include <string>

namespace ledgra {

// How a file is named in messages: its name, or the standard stream that
// the empty name stands for.
inline std::string inputDisplayName(const std::string& name) { return name.empty() ? "standard input" : name; }
inline std::string outputDisplayName(const std::string& name) { return name.empty() ? "standard output" : name; }

}  // namespace ledgra
