#pragma once

#include <string>

namespace ledgra {

// The directory of the running program, ending in "/".
std::string programDirectory();

}  // namespace ledgra
