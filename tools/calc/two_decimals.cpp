#include "tools/calc/two_decimals.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace ledgra {
namespace {

// Below 2 to the 53rd every double is a 53-bit integer times a power of two
// no greater than 1, and its hundredths are found exactly in integers.
constexpr double kExactLimit = 9007199254740992.0;

// The value in hundredths, rounded to the nearest (a tie to the even one),
// for a finite value of magnitude below kExactLimit.
uint64_t hundredths(double magnitude) {
  // magnitude = significand / 2^shift, from the fields of the IEEE double.
  const auto bits = std::bit_cast<uint64_t>(magnitude);
  const auto biasedExponent = static_cast<int>(bits >> 52);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  const uint64_t significand = biasedExponent == 0 ? fraction : fraction | (uint64_t{1} << 52);
  const int shift = 1075 - (biasedExponent == 0 ? 1 : biasedExponent);  // >= 0 below kExactLimit
  const uint64_t scaled = significand * 100;  // below 2^60
  if (shift == 0) return scaled;
  if (shift >= 62) return 0;  // below 2^-2, so below half a hundredth
  const uint64_t whole = scaled >> shift;
  const uint64_t rest = scaled & ((uint64_t{1} << shift) - 1);
  const uint64_t half = uint64_t{1} << (shift - 1);
  return whole + ((rest > half || (rest == half && (whole & 1))) ? 1 : 0);
}

}  // namespace

char* writeTwoDecimals(char* out, double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < kExactLimit))  // far from zero: the sign always stays
    return std::to_chars(out, out + kTwoDecimalsRoom, value, std::chars_format::fixed, 2).ptr;
  const uint64_t total = hundredths(magnitude);
  if (value < 0 && total != 0) *out++ = '-';
  out = std::to_chars(out, out + kTwoDecimalsRoom, total / 100).ptr;
  const auto cents = static_cast<char>(total % 100);
  *out++ = '.';
  *out++ = static_cast<char>('0' + cents / 10);
  *out++ = static_cast<char>('0' + cents % 10);
  return out;
}

}  // namespace ledgra
