#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ledgra::fuzz {

// The shell's quoting and its recognition of the line combiner. Input: a
// directory, a program word and an argument, each up to a zero byte, then a
// command line. A quoted word reads back, by the rules of /bin/sh, as
// exactly its text and nothing else; a command line built by the shell
// starts the combiner exactly when its program is the combiner.
void quoteShellWords(const uint8_t* data, size_t size);
std::string shellWordsSeed();

}  // namespace ledgra::fuzz
