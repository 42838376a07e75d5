#pragma once

#include <string>
#include <string_view>

namespace ledgra {

// The upper-case form of one character of code page 437: a to z become A to
// Z, the accented lowercase letters from 128 to 165 become their capital
// form where the code page has one (e with acute to E with acute) and their
// unaccented capital otherwise (a with circumflex to A); every other
// character stays as it is.
char upperCaseChar(char c);

// `text` with every character converted by upperCaseChar.
std::string upperCase(std::string_view text);

// Replaces `out` by the upper-case form of `text`, reusing its storage.
void upperCaseInto(std::string_view text, std::string& out);

}  // namespace ledgra
