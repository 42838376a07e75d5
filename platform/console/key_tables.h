#pragma once

#include <cstdint>

// The BIOS key words (scan code x 256 + character) of a US keyboard for what
// a terminal sends: single bytes, Alt with a byte, and the special keys of
// escape sequences. 0 means the BIOS has no key word for it.
namespace ledgra::key_tables {

// A byte typed on its own: letters, digits, punctuation, space and the
// control bytes (Ctrl+letter, Enter, Tab, Backspace). Esc (which begins
// sequences) and bytes above 127 have none.
uint16_t typedByteKey(uint8_t byte);

// Alt with a printable byte, which a terminal sends as Esc and the byte.
uint16_t altByteKey(uint8_t byte);

// The special keys of escape sequences. `modifier` is the terminal's
// modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl, 8 Meta); 1 for none.
// ESC [ A .. ESC [ Z: by the final letter.
uint16_t csiLetterKey(char final, int modifier);
// ESC [ 5 ~ and the like: by the number; `final` is '~', or '^' / '$' / '@'
// for the terminals that mark Ctrl, Shift and Ctrl+Shift by the final byte.
uint16_t csiNumberKey(int number, char final, int modifier);
// ESC O P and the like: by the letter.
uint16_t ss3Key(char final, int modifier);
// ESC [ [ A .. ESC [ [ E, the Linux console's F1 to F5.
uint16_t linuxConsoleKey(char final);

}  // namespace ledgra::key_tables
