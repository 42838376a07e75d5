/*
 * Converts between doubles and the 6-byte real by way of a 40-bit integer whose top bit serves
 * twice, as the implied leading 1 in arithmetic and as the sign when stored.
 */
#include "tools/frame/real48.h"

#include <algorithm>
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

std::array<uint8_t, kReal48Size> encodeReal48(double value) {
  std::array<uint8_t, kReal48Size> bytes{};
  // Infinities and NaN come out as the zero pattern too.
  if (value == 0.0 || !std::isfinite(value)) return bytes;
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);  // value = fraction * 2^exponent, fraction in [0.5, 1)
  uint64_t mantissa = static_cast<uint64_t>(std::nearbyint(std::ldexp(fraction, 40)));  // 2^39 to 2^40
  // A fraction just under 1 can round up to 2^40, one bit too wide; halving it and raising the
  // exponent keeps the value.
  if (mantissa == uint64_t{1} << 40) {
    mantissa >>= 1;
    ++exponent;
  }
  // frexp gives 1.0 as 0.5 * 2^1, one power above the 1.fraction form, so 1.0 stores 1 - 1 + 129 =
  // 129.
  const int exponentByte = exponent - 1 + 129;
  if (exponentByte < 1) return bytes;
  bytes[0] = static_cast<uint8_t>(std::min(exponentByte, 255));
  uint64_t low40 = mantissa & ((uint64_t{1} << 39) - 1);
  if (value < 0) low40 |= uint64_t{1} << 39;
  for (size_t i = 1; i < kReal48Size; ++i, low40 >>= 8) bytes[i] = static_cast<uint8_t>(low40);
  return bytes;
}

}  // namespace ledgra
