#pragma once

#include <cstdint>
#include <string>

namespace ledgra {

// A one-row prompt at column 3, row 10 over a value the record holds: its
// entry field begins two columns after the prompt's colon, is as wide as the
// rest of the prompt after it, and starts with `value`, which a typed
// character replaces and the editing keys change.
// `value` takes the entry unless it was cancelled or left empty; the result
// says whether it did. A value longer than the field is kept the same way,
// but its field starts empty.
bool promptEdit(const std::string& prompt, std::string& value);

// The prompt over the 16-bit integer `value`: Esc or an empty entry keep
// it; an entry that is a whole number replaces it. False, with `value` left
// alone, for any other entry.
bool askInteger(const std::string& prompt, int16_t& value);

}  // namespace ledgra
