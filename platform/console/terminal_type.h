#pragma once

namespace ledgra {

// True when the description of terminal type `type` (as TERM names it;
// nullptr for none) exists and cannot move the cursor to any cell, as
// "dumb" cannot. A type without a description gives false: opening the
// screen refuses it with its own reason.
bool terminalTypeLacksCursorAddressing(const char* type);

}  // namespace ledgra
