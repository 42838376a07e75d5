#pragma once

#include <string>

namespace ledgra {

// Appends `value` in fixed-point notation with `decimals` decimals (0 to
// kMostDecimals), no padding. A value that shows as zero is written without
// a sign: sums like -0.10 - 0.20 + 0.30 leave a tiny negative rest of
// binary rounding.
void appendFixed(std::string& out, double value, int decimals);

}  // namespace ledgra
