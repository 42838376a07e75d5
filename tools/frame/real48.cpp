#include "tools/frame/real48.h"

#include <cmath>

namespace ledgra {

const double kReal48Max = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);

double decodeReal48(std::span<const uint8_t, kReal48Size> bytes) {
  const int exponentByte = bytes[0];
  if (exponentByte == 0) return 0.0;
  uint64_t low40 = 0;
  for (size_t i = kReal48Size - 1; i >= 1; --i) low40 = low40 << 8 | bytes[i];
  const bool negative = (low40 >> 39) != 0;
  const uint64_t fraction = low40 & ((uint64_t{1} << 39) - 1);
  const uint64_t mantissa = (uint64_t{1} << 39) | fraction;  // 1.fraction scaled by 2^39
  const double magnitude = std::ldexp(static_cast<double>(mantissa), exponentByte - 129 - 39);
  return negative ? -magnitude : magnitude;
}

}  // namespace ledgra
