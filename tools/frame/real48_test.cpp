/*
 * Checks the 6-byte real against byte patterns worked out by hand, then checks encoding by
 * decoding its result and encoding it again.
 */
#include "tools/frame/real48.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace ledgra {
namespace {

TEST(Real48, DecodesHandMadePatternsExactly) {
  // The 6-byte real nearest to 0.1, built from integers: 2^39 is the leading 1, the other number
  // is the fraction 0x4CCCCCCCCD, and -4 is 0x7D - 129.
  const double oneTenth = std::ldexp(549755813888.0 + 329853488333.0, -4 - 39);
  const struct {
    const char* name;
    std::array<uint8_t, 6> bytes;
    double value;
  } cases[] = {
      {"zero", {0, 0, 0, 0, 0, 0}, 0.0},
      {"exponent 0 is zero whatever follows", {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0.0},
      {"one", {0x81, 0, 0, 0, 0, 0}, 1.0},
      {"minus one", {0x81, 0, 0, 0, 0, 0x80}, -1.0},
      {"one half", {0x80, 0, 0, 0, 0, 0}, 0.5},
      {"minus a quarter", {0x7F, 0, 0, 0, 0, 0x80}, -0.25},
      {"2.75", {0x82, 0, 0, 0, 0, 0x30}, 2.75},
      {"100", {0x87, 0, 0, 0, 0, 0x48}, 100.0},
      {"1234.5", {0x8B, 0, 0, 0, 0x50, 0x1A}, 1234.5},
      {"lowest fraction bit", {0x81, 1, 0, 0, 0, 0}, 1.0 + std::ldexp(1.0, -39)},
      {"one tenth", {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}, oneTenth},
      {"smallest", {0x01, 0, 0, 0, 0, 0}, std::ldexp(1.0, -128)},
      {"largest", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, kReal48Max},
      {"most negative", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -kReal48Max},
  };
  // Compared without a tolerance, as decoding must lose nothing.
  for (const auto& c : cases) EXPECT_EQ(decodeReal48(c.bytes), c.value) << c.name;
  EXPECT_EQ(kReal48Max, std::ldexp(2.0 - std::ldexp(1.0, -39), 126));
  EXPECT_NEAR(kReal48Max, 1.7014118346e38, 1e28);
}

}  // namespace
}  // namespace ledgra

namespace ledgra {
namespace {

TEST(Real48Encode, GivesBackEveryDecodedValueAndRoundsOthers) {
  for (const double value : {1.0, -1.0, 100.5, 0.1, -12345.678, 1e-30, 1e38, kReal48Max, -kReal48Max}) {
    const auto bytes = encodeReal48(value);
    const double back = decodeReal48(bytes);
    // Rounding to 39 fraction bits errs by at most 2^-40 of the value, about 9e-13, well inside
    // this bound.
    EXPECT_NEAR(back, value, std::fabs(value) * 1e-11) << value;
    // The decoded value needs no more rounding, so a second encoding must give the same bytes.
    EXPECT_EQ(encodeReal48(back), bytes) << value;
  }
  EXPECT_EQ(encodeReal48(0.0), (std::array<uint8_t, kReal48Size>{}));
  EXPECT_EQ(encodeReal48(1e-45), (std::array<uint8_t, kReal48Size>{}));  // below the smallest
  EXPECT_EQ(encodeReal48(1.0), (std::array<uint8_t, kReal48Size>{129, 0, 0, 0, 0, 0}));
  // The 0.5 of 1.5 is the top fraction bit, 0x40 in the last byte, and the sign adds 0x80.
  EXPECT_EQ(encodeReal48(-1.5), (std::array<uint8_t, kReal48Size>{129, 0, 0, 0, 0, 0xC0}));
}

}  // namespace
}  // namespace ledgra
