#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ledgra::fuzz {

// The text reader over a real file, driven by operations from the input
// (read a line, test the end, note the position, seek back to a noted one,
// rewind), step by step against a reader of the same bytes in memory with
// another buffer size: both must give the same lines, ends and positions.
// Input: the file reader's buffer size, the number of operations, the
// operations, then the file's bytes.
void readTextFile(const uint8_t* data, size_t size);
std::string textFileSeed();

// The colour file: the input is the file. What it reads, written back and
// read again, reads the same.
void readColourFile(const uint8_t* data, size_t size);
std::string colourFileSeed();

}  // namespace ledgra::fuzz
