#pragma once

#include <cstddef>

namespace ledgra {

// Room for any double written in full with two decimals.
inline constexpr size_t kTwoDecimalsRoom = 400;

// Writes `value` in fixed-point notation with exactly two decimals from
// `out` on, the exact binary value rounded to the nearest hundredth (a tie
// to the even one), as std::to_chars does with that precision, and returns
// the end. A value that rounds to zero is written without a sign.
char* writeTwoDecimals(char* out, double value);

}  // namespace ledgra
