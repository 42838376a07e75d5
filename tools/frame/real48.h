#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace ledgra {

// The 6-byte real of directive records: byte 0 is the binary exponent plus
// 129 (0 means the value 0 whatever the rest holds); bytes 1 to 5, a 40-bit
// little-endian number, hold the sign in the top bit and 39 fraction bits
// below it. The value is +-(1 + fraction / 2^39) * 2^(byte 0 - 129).
inline constexpr size_t kReal48Size = 6;

// Every 6-byte real is exactly a double: 40 significant bits and an exponent
// of -128 to 126 fit, so decoding loses nothing.
double decodeReal48(std::span<const uint8_t, kReal48Size> bytes);

// The 6-byte real nearest to `value` (ties to even); a magnitude below the
// smallest 6-byte real gives 0. The caller keeps `value` within kReal48Max.
std::array<uint8_t, kReal48Size> encodeReal48(double value);

// The largest magnitude a 6-byte real holds, (2 - 2^-39) * 2^126, about 1.7e38.
extern const double kReal48Max;

}  // namespace ledgra
