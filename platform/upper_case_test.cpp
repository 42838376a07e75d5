/*
 * Checks the upper-case mapping of all 256 byte values against a separate table of accented
 * letters, then the conversion of whole texts.
 */
#include "platform/upper_case.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

namespace ledgra {
namespace {

// Code page 437 lowercase letters and the capital each must become.
const std::map<int, int> kLowerToCapital = {
    {129, 154}, {130, 144}, {131, 'A'}, {132, 142}, {133, 'A'}, {134, 143}, {135, 128},
    {136, 'E'}, {137, 'E'}, {138, 'E'}, {139, 'I'}, {140, 'I'}, {141, 'I'}, {145, 146},
    {147, 'O'}, {148, 153}, {149, 'O'}, {150, 'U'}, {151, 'U'}, {152, 'Y'}, {160, 'A'},
    {161, 'I'}, {162, 'O'}, {163, 'U'}, {164, 165},
};

TEST(UpperCase, MapsLettersAndOnlyLetters) {
  for (int c = 0; c < 256; ++c) {
    // A byte is expected to map to itself unless it is a to z or in the table, so 130 must give
    // 144 and 144 must stay.
    int expected = c;
    if (c >= 'a' && c <= 'z') expected = c - 'a' + 'A';
    if (const auto it = kLowerToCapital.find(c); it != kLowerToCapital.end()) expected = it->second;
    // Where char is signed, 144 would compare as -112 without the cast.
    EXPECT_EQ(static_cast<uint8_t>(upperCaseChar(static_cast<char>(c))), expected) << c;
  }
}

TEST(UpperCase, ConvertsWholeTexts) {
  EXPECT_EQ(upperCase("aBc-z09"), "ABC-Z09");
  EXPECT_EQ(upperCase("caf\x82 \x90"), "CAF\x90 \x90");
  EXPECT_EQ(upperCase(""), "");
  // Longer than the result, so leftover characters would show if the string were not shortened.
  std::string reused = "a much longer text than the next";
  upperCaseInto("ok", reused);
  EXPECT_EQ(reused, "OK");
}

}  // namespace
}  // namespace ledgra
