/*
 * Checks which texts readDecimal takes as numbers, what decimalValue makes of them and how
 * compareDecimals orders them. Tables cover the accepted and refused forms, with and without
 * thousands separators. A random test then writes known integers as decimal texts and expects the
 * texts to order as the integers do, and the last test uses more digits than a double can tell
 * apart.
 */
#include "tools/frame/decimal_key.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace ledgra {
namespace {

TEST(DecimalKey, WhatIsANumber) {
  const struct {
    const char* text;
    bool number;
    // Not looked at for texts that are refused.
    double value;
  } cases[] = {
      {"12", true, 12},          {"  12  ", true, 12},      {"\t-12.50", true, -12.5},
      {"+3", true, 3},           {"100.00-", true, -100},   {"  7.25- ", true, -7.25},
      {".5", true, 0.5},         {"5.", true, 5},           {"-0.0002700", true, -0.00027},
      {"000123.4500", true, 123.45}, {"-0", true, 0},       {"0.000", true, 0},
      {"", false, 0},            {"   ", false, 0},         {".", false, 0},
      {"-", false, 0},           {"+", false, 0},           {"abc", false, 0},
      {"12a", false, 0},         {"1.2.3", false, 0},       {"--1", false, 0},
      {"-1-", false, 0},         {"+-1", false, 0},         {"- 1", false, 0},
      {"1 2", false, 0},         {"1e5", false, 0},         {"1,234", false, 0},  // no separators asked for
  };
  for (const auto& c : cases) {
    const auto number = readDecimal(c.text);
    EXPECT_EQ(number.has_value(), c.number) << '"' << c.text << '"';
    // Both conditions are needed: a text wrongly refused has no number to dereference, and one
    // wrongly accepted has no expected value.
    if (number && c.number) {
      EXPECT_DOUBLE_EQ(decimalValue(*number), c.value) << c.text;
    }
  }
  EXPECT_FALSE(readDecimal("-0")->negative);  // zero has no sign
}

// 0,001 is well grouped and worth 1, while 1234,567 has four digits before its first comma and is
// refused.
TEST(DecimalKey, ThousandsSeparatorsWhenAskedFor) {
  const DecimalReading separators{.thousandsSeparators = true};
  const struct {
    const char* text;
    bool number;
    double value;
  } cases[] = {
      {"1,234.50", true, 1234.5},  {"12,345,678", true, 12345678}, {"999", true, 999},
      {"-1,000", true, -1000},     {"1,000.00-", true, -1000},     {"0,001", true, 1},
      {",123", false, 0},          {"1,23", false, 0},             {"1234,567", false, 0},
      {"1,234,", false, 0},        {"1,,234", false, 0},           {"1.234,5", false, 0},
  };
  for (const auto& c : cases) {
    const auto number = readDecimal(c.text, separators);
    EXPECT_EQ(number.has_value(), c.number) << c.text;
    if (number && c.number) {
      EXPECT_DOUBLE_EQ(decimalValue(*number), c.value) << c.text;
    }
  }
  // integerDigits still holds the comma here, so equality shows that the comparison skips it. In
  // the next line three digits against four decide, before any digit is read.
  EXPECT_EQ(compareDecimals(*readDecimal("1,234.5", separators), *readDecimal("1234.50", separators)), 0);
  EXPECT_LT(compareDecimals(*readDecimal("999.99", separators), *readDecimal("1,000", separators)), 0);
}

// Numbers written every way a ledger may write them compare as their exact
// values, held here as integers of ten-thousandths.
TEST(DecimalKey, ComparesAsTheValuesDo) {
  // The fixed seed lets a failure repeat when the same build runs again.
  std::mt19937 random(5);
  const auto write = [&](int64_t tenThousandths) {
    const bool negative = tenThousandths < 0;
    const uint64_t magnitude = static_cast<uint64_t>(negative ? -tenThousandths : tenThousandths);
    std::string digits = std::to_string(magnitude / 10'000);
    std::string fraction = std::to_string(magnitude % 10'000);
    // Pads the fraction to four places: 10500 splits into 1 and 500 and must be written 1.0500,
    // not 1.500.
    fraction.insert(0, 4 - fraction.size(), '0');
    std::string text = std::string(random() % 3, '0') + digits + "." + fraction + std::string(random() % 3, '0');
    if (negative) text = random() % 2 ? "-" + text : text + "-";
    else if (random() % 2) text = "+" + text;
    return std::string(random() % 3, ' ') + text + std::string(random() % 3, ' ');
  };
  for (int k = 0; k < 20'000; ++k) {
    // The range -1,000,000 to 1,000,000 stands for -100.0000 to 100.0000.
    const int64_t a = static_cast<int64_t>(random() % 2'000'001) - 1'000'000;
    // About one pair in four is made equal on purpose. Two independent draws from two million
    // values would hardly ever meet, and equal values written in different ways are the case to
    // test.
    const int64_t b = random() % 4 == 0 ? a : static_cast<int64_t>(random() % 2'000'001) - 1'000'000;
    // Kept in named strings because the numbers read from them hold views into them.
    const std::string textA = write(a), textB = write(b);
    const auto numberA = readDecimal(textA), numberB = readDecimal(textB);
    ASSERT_TRUE(numberA && numberB) << textA << " / " << textB;
    const int expected = a < b ? -1 : a > b ? 1 : 0;
    const int got = compareDecimals(*numberA, *numberB);
    // Only the sign of the result is promised, so it is reduced to -1, 0 or 1 before comparing.
    ASSERT_EQ((got > 0) - (got < 0), expected) << textA << " / " << textB;
  }
}

// The two long numbers round to the same double, so only a comparison of their digits can order
// them.
TEST(DecimalKey, ManyDigitsStayExact) {
  const auto big = readDecimal("123456789012345678901234567890.000000000000000000001");
  const auto bigger = readDecimal("123456789012345678901234567890.000000000000000000002");
  ASSERT_TRUE(big && bigger);
  EXPECT_LT(compareDecimals(*big, *bigger), 0);
  EXPECT_GT(compareDecimals(*readDecimal("-1"), *readDecimal("-2")), 0);
  EXPECT_LT(compareDecimals(*readDecimal("-0.5"), *readDecimal("0")), 0);
  EXPECT_EQ(compareDecimals(*readDecimal("-0.0"), *readDecimal("+0")), 0);
}

}  // namespace
}  // namespace ledgra
