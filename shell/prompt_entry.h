#pragma once

#include <cstdint>
#include <string>

namespace ledgra {

// A one-row prompt at column 3, row 10 whose entry field, empty at the
// start, begins two columns after the prompt's colon and is as wide as the
// rest of the prompt after it. `text` is what was typed, also when the entry
// was cancelled; the result says whether it was.
bool promptEntry(const std::string& prompt, std::string& text);

// The prompt read as a whole 16-bit integer: when the typed text (whichever
// key ended the entry) is one, `value` takes it and the result is true;
// otherwise `value` is left alone and the result is false.
bool askInteger(const std::string& prompt, int16_t& value);

}  // namespace ledgra
