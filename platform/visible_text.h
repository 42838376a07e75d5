#pragma once

#include <string>
#include <string_view>

namespace ledgra {

// `text` with every control byte (below 32, and 127) written as "\x1b" and
// the like, for file names and typed texts shown in a message: a name can
// then never reach the terminal as an escape sequence that retitles or
// reprograms it. Every other byte stays as it is, so the result holds no
// control byte and escaping it again changes nothing.
std::string visibleText(std::string_view text);

}  // namespace ledgra
