#pragma once

#include <cstdint>
#include <string_view>

namespace ledgra {

// The program's standard output on the screen, as a text-mode run-time
// library keeps it: text goes to the cursor in the current text attribute
// and the cursor moves on behind it. Light grey on black at the start.
inline constexpr uint8_t kPlainTextAttr = 0x07;

uint8_t textAttr();
void setTextAttr(uint8_t attr);

// Writes the text from the cursor on (running on into the next row past
// column 80) and leaves the cursor after its last character.
void writeAtCursor(std::string_view text);

}  // namespace ledgra
