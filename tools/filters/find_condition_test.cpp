/*
 * Checks the operators and the joining of conditions separately, with tables of hand-worked cases
 * and one comparison against the standard library on random texts. The joining test sets the
 * `matched` bytes itself, so it does not depend on the operators being right. Failure messages
 * carry the operator and operands, the round number or the case name to show which case failed.
 */
#include "tools/filters/find_condition.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

namespace ledgra {
namespace {

TEST(FindCondition, OperatorsCompareTextByUnsignedCode) {
  // The codes are written out as 1 to 7 instead of taken from the header, so renumbering the
  // operator constants makes the table fail. The cases with 0, 8 and 255 lie outside that range
  // and must not hold even for equal texts.
  enum : uint8_t { EQ = 1, LT, GT, LE, GE, NE, IN };
  const std::string high = "\xE9";  // above 127: must order after every ASCII character
  const struct {
    uint8_t op;
    std::string field;
    std::string value;
    bool holds;
  } cases[] = {
      {EQ, "abc", "abc", true},   {EQ, "abc", "abcd", false}, {EQ, "", "", true},
      {EQ, "ABC", "abc", false},  {NE, "abc", "abd", true},   {NE, "abc", "abc", false},
      {NE, "", "x", true},        {LT, "10", "9", true},      {LT, " 9", "9", true},
      {LT, "9", "9", false},      {LT, "90", "9", false},     {LT, "ab", "abc", true},
      {LT, "", "a", true},        {LT, "", "", false},        {LT, "z", high, true},
      {LT, high, "z", false},     {GT, high, "~", true},      {GT, "abc", "ab", true},
      {GT, "b", "abc", true},     {GT, "a", "a", false},      {LE, "a", "a", true},
      {LE, "a", "b", true},       {LE, "b", "a", false},      {GE, "a", "a", true},
      {GE, "b", "a", true},       {GE, "", "a", false},       {IN, "abcdef", "cde", true},
      {IN, "abcdef", "ce", false}, {IN, "abc", "abcd", false}, {IN, "abc", "", true},
      {IN, "", "", false},        {IN, "", "a", false},       {IN, "aab", "ab", true},
      {0, "a", "a", false},       {8, "a", "a", false},       {255, "", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(conditionHolds(c.op, c.field, c.value), c.holds)
        << int(c.op) << " '" << c.field << "' '" << c.value << "'";
}

// Texts of every length up to 40 that share long beginnings, with bytes
// above 127, ordered by the operators as std::string_view orders them.
TEST(FindCondition, LongTextsCompareAsStringViewsDo) {
  enum : uint8_t { EQ = 1, LT, GT, LE, GE, NE };
  // The fixed seed gives the same texts on every run, so a round number in a failure message leads
  // back to the same pair.
  std::mt19937 random(9);
  // The last two bytes are negative where char is signed; a signed comparison would put them
  // before the letters and fail here.
  const std::string alphabet = std::string("ab \x80\xff", 5);
  auto text = [&] {
    std::string t(random() % 41, 'a');
    // One character in four is drawn from the alphabet, which holds 'a' itself once in five, so
    // about one in five ends up different from 'a'. That keeps the first difference between two
    // texts often well past their start.
    for (char& c : t) c = random() % 4 == 0 ? alphabet[random() % alphabet.size()] : 'a';
    return t;
  };
  for (int round = 0; round < 20000; ++round) {
    // In about a third of the rounds `b` is a beginning of `a`, which independent texts would
    // seldom be; this exercises equality and the rule that the shorter text is smaller. The + 1
    // lets the whole of `a` be drawn and avoids a remainder by zero when `a` is empty.
    const std::string a = text(), b = random() % 3 == 0 ? a.substr(0, random() % (a.size() + 1)) : text();
    const std::string_view x = a, y = b;
    // std::string_view compares char as unsigned char and puts a beginning before the longer text,
    // the same order the operators promise.
    const std::pair<uint8_t, bool> expected[] = {{EQ, x == y}, {LT, x < y}, {GT, x > y},
                                                 {LE, x <= y}, {GE, x >= y}, {NE, x != y}};
    // Stops at the first mismatch; with EXPECT, one fault could print up to 120000 messages.
    for (const auto& [op, holds] : expected) ASSERT_EQ(conditionHolds(op, x, y), holds) << int(op) << " " << round;
  }
}

TEST(FindCondition, NumericOperatorsCompareNumbersAndNeverHoldForTextThatIsNone) {
  enum : uint8_t { EQ = 1, LT, GT, LE, GE, NE, IN };
  // The malformed fields are paired with operators that would hold if the text were read as 0 or
  // as its leading digits, such as "1,5" equal to 1 or "1 2" at least 0. The 30-digit pair differs
  // by 0.1, which a double could not tell apart.
  const struct {
    uint8_t op;
    std::string field;
    std::string value;
    bool holds;
  } cases[] = {
      {GT, "  0.0027", "0.002", true},  {GT, "-0.0027", "0.002", false}, {GT, "10", "9", true},
      {LT, "  -12 ", "-1", true},       {LT, "12-", "-1", true},         {LT, "-0.5", "-0.25", true},
      {EQ, "1.50", "1.5", true},        {EQ, " +001.5 ", "1.5", true},   {EQ, "-0", "0", true},
      {EQ, "0.000", "-0", true},        {EQ, "1,5", "1", false},         {NE, "2", "1", true},
      {NE, "1.0", "1", false},          {NE, "", "1", false},            {NE, "   ", "1", false},
      {NE, "abc", "1", false},          {LE, "1.", "1", true},           {LE, ".9", "1", true},
      {GE, "1 2", "0", false},          {GE, "-", "0", false},           {GE, ".", "0", false},
      {IN, "12", "1", false},           {0, "1", "1", false},            {8, "1", "1", false},
      {GT, "123456789012345678901234567890.1", "123456789012345678901234567890", true},
  };
  // The value is dereferenced unchecked, so every value in the table must be a readable number;
  // only the fields may be malformed.
  for (const auto& c : cases)
    EXPECT_EQ(numericConditionHolds(c.op, c.field, *readDecimal(c.value)), c.holds)
        << int(c.op) << " '" << c.field << "' '" << c.value << "'";
}

// Sets just the two members that combineConditions reads, as if the operator had already been
// judged.
FindCondition joined(uint8_t connective, bool matched) {
  FindCondition condition;
  condition.connective = connective;
  condition.matched = matched ? 1 : 0;
  return condition;
}

// The case with connective 0 would come out true if it counted as OR, and the one with connective
// 3 false if it counted as AND, so both show that such conditions are skipped.
TEST(FindCondition, JoinsLeftToRightWithoutPrecedence) {
  const uint8_t first = kConnectiveFirst, OR = kConnectiveOr, AND = kConnectiveAnd;
  const struct {
    const char* name;
    std::vector<FindCondition> conditions;
    bool selected;
  } cases[] = {
      {"no conditions", {}, false},
      {"first alone", {joined(first, true)}, true},
      {"first fails", {joined(first, false)}, false},
      // (true or anything) and false: AND does not bind tighter than OR.
      {"or then and", {joined(first, true), joined(OR, true), joined(AND, false)}, false},
      {"and then or", {joined(first, false), joined(AND, false), joined(OR, true)}, true},
      {"leading and", {joined(AND, true)}, false},
      {"leading and, later or", {joined(AND, true), joined(OR, true)}, true},
      {"connective 0 ignored", {joined(first, false), joined(0, true)}, false},
      {"connective 3 ignored", {joined(first, true), joined(3, false)}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(combineConditions(c.conditions), c.selected) << c.name;
}

}  // namespace
}  // namespace ledgra
