#pragma once

#include <string>

namespace ledgra {

// The colour setup program on the installed console: with the configuration
// file at `configPath` present, a main menu to save or to edit the colours;
// without it, the colour menu, whose choices cycle the six colours and show
// them at once, and which writes a new file unless left with Esc. The file
// is written at most once, at the end. Returns the exit code, 0. A file
// that cannot be read or written, or whose first six lines do not each
// start with a number, is a RuntimeError.
int runSetup(const std::string& configPath);

}  // namespace ledgra
