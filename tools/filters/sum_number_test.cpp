/*
 * Pins down which field texts the four readers for sums accept and what value each text gives.
 * Every test walks a table in which an empty optional marks a text that must be refused, and a
 * failure prints the text in quotes so that its blanks show. The ledger tables also hold texts
 * that readDecimal refuses, to check the fall back to the plain readers.
 */
#include "tools/filters/sum_number.h"

#include <gtest/gtest.h>

#include <optional>

namespace ledgra {
namespace {

// Both ends of the 32-bit range are accepted and 2147483648, one past the top, is refused. The
// lowest value is spelled -2147483647 - 1 because 2147483648 is too large for an int before the
// minus applies.
TEST(SumNumber, IntegerFieldTexts) {
  const struct {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"  12", 12},        {"-3  ", -3},         {"+5", 5},          {"$1F", 31},
      {"  -$a  ", -10},    {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"1 2", {}},         {"12a", {}},          {"1.5", {}},        {"", {}},
      {"    ", {}},        {"2147483648", {}},   {"$", {}},          {"--1", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(readSumInteger(c.text), c.value) << '"' << c.text << '"';
}

// The refusals come from different checks: 1e-400 and 1e999 are out of range for from_chars, 2e38
// is a valid double but above kReal48Max, and inf, nan and 0x10 already fail in isUnsignedReal.
TEST(SumNumber, RealFieldTexts) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1.25", 1.25},      {"2", 2.0},           {"-0.5", -0.5},     {"  +3.5  ", 3.5},
      {"5.", 5.0},         {".5", 0.5},          {"-.25", -0.25},    {"1e3", 1000.0},
      {"1.5E-2", 0.015},   {"2e+1", 20.0},       {"0.1", 0.1},       {"007.50", 7.5},
      {"1e38", 1e38},      {"-1e38", -1e38},     {"1e-400", {}},     {"2e38", {}},
      {"1e999", {}},       {".", {}},            {"", {}},           {"   ", {}},
      {"-", {}},           {"e5", {}},           {"1e", {}},         {"1e+", {}},
      {"1.2.3", {}},       {"1,5", {}},          {"1 5", {}},        {"$1F", {}},
      {"inf", {}},         {"nan", {}},          {"0x10", {}},       {"+-1", {}},
      {"1.5f", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(readSumReal(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace ledgra

namespace ledgra {
namespace {

// 0000000000001 passes the limit of ten digits because readDecimal drops leading zeros before
// counting, while 99999999999 has eleven. $1F is no decimal number and gets its value from
// readSumInteger.
TEST(SumNumber, LedgerIntegerFieldTexts) {
  const struct {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"1,234", 1234},      {"  1,234,567 ", 1234567}, {"100-", -100},     {" 100- ", -100},
      {"-1,000", -1000},    {"+7", 7},                 {"$1F", 31},        {"  -$a  ", -10},
      {"2,147,483,647", 2147483647},                   {"2,147,483,648-", -2147483647 - 1},
      {"2,147,483,648", {}}, {"12,34", {}},            {",123", {}},       {"1,2345", {}},
      {"1.5", {}},          {"1,234.00", {}},          {"-5-", {}},        {"", {}},
      {"   ", {}},          {"1 2", {}},               {"99999999999", {}}, {"0000000000001", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(readLedgerInteger(c.text), c.value) << '"' << c.text << '"';
}

// Texts with an exponent take the way through readSumReal, which gives 1.5E-2 its value and
// refuses 1e39 as too large. 12,34.5 fails the grouping first and then the plain reading, which
// knows no comma.
TEST(SumNumber, LedgerRealFieldTexts) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1,234.50", 1234.5},  {"100.00-", -100.0}, {" 1,000,000.25- ", -1000000.25}, {"-0.5", -0.5},
      {".5", 0.5},           {"5.", 5.0},         {"1.5E-2", 0.015},                {"2e+1", 20.0},
      {"12,34.5", {}},       {"1,234.5,0", {}},   {"--1", {}},                      {"1.2.3", {}},
      {"", {}},              {"  ", {}},          {"abc", {}},                      {"1e39", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(readLedgerReal(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace ledgra
