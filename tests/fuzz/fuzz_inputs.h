#pragma once

#include <cstddef>
#include <cstdint>

namespace ledgra::fuzz {

// Feeds one arbitrary input to the record decoders, the text-line reader or
// the terminal key decoder; the first byte chooses the target. Must never
// crash or read out of bounds.
void fuzzOneInput(const uint8_t* data, size_t size);

}  // namespace ledgra::fuzz
