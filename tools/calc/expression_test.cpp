/*
 * Feeds equation texts to evaluateEquation and checks the value, the computed flag and the exact
 * message text that come back. Most tests are tables handed to expectCases, which runs each row
 * through evaluate and names the failing text. The message order within a row matters, since parse
 * messages are written while the text is read and an arithmetic one only after it. The test for
 * unreadable numbers calls the evaluator directly, because there the exception is the expected
 * outcome.
 */
#include "tools/calc/expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace ledgra {
namespace {

struct Evaluation {
  EquationValue value;
  std::string messages;
};

// The writer is closed before the result is returned, so the collected messages are compared only
// once writing has finished.
Evaluation evaluate(const std::string& text, ResultType type = ResultType::real) {
  Evaluation result;
  TextWriter messages(stringSink(result.messages));
  result.value = evaluateEquation(text, messages, type);
  messages.close();
  return result;
}

// What a failed evaluation returns: both numbers 0 and the flag false, which sets it apart from a
// computed 0.
const EquationValue kNoValue{};
// Only for values within the 64-bit integer range, since the cast is undefined beyond it; larger
// expectations spell out their three members.
EquationValue real(double value) { return {value, static_cast<int64_t>(value), true}; }

struct EquationCase {
  std::string text;
  EquationValue expected;
  std::string messages;
};

void expectCases(const std::vector<EquationCase>& cases, ResultType type = ResultType::real) {
  for (const auto& c : cases) {
    const Evaluation result = evaluate(c.text, type);
    EXPECT_EQ(result.value, c.expected) << "[" << c.text << "] gave " << result.value.real;
    // Equality treats -0.0 and 0.0 as the same, so the sign bit needs its own check; "-0" and
    // "0*-1" would otherwise pass with a negative zero.
    EXPECT_FALSE(std::signbit(result.value.real) && result.value.real == 0) << "[" << c.text << "]";
    EXPECT_EQ(result.messages, c.messages) << "[" << c.text << "]";
  }
}

// Multiplying operators group from the right too: 8/2*4 is 8/(2*4), which is 1. In "1.2.3" the
// number ends before the second point, and the rest is left unread without a message. A missing
// closing parenthesis gives a message but keeps the value.
TEST(Expression, EdgeCases) {
  expectCases({
      {"7", real(7), ""},
      {" 3 + 4 ", real(7), ""},
      {"10-2-3", real(11), ""},
      {"8/2*4", real(1), ""},
      {"(10-2)-3", real(5), ""},
      {"--5", real(5), ""},
      {"3--5", real(8), ""},
      {".5*4", real(2), ""},
      {"5.*2", real(10), ""},
      {"1.2.3", real(1.2), ""},
      {"(1+2", real(3), "close parenthesis expected.\r\n"},
      {"+5", kNoValue, "illegal expression. Char [+] pos 1\r\n"},
      {"2*x", kNoValue, "Invalid data in equation at pos 3\r\n"},
      {"", kNoValue, "illegal expression. Char [] pos 1\r\n"},
      {"   ", kNoValue, "illegal expression. Char [] pos 1\r\n"},
  });
}

// A minus belongs to the factor after it, so -(2+3)*2 is (-5)*2. The long rows stay under the
// nesting limit: a parenthesis costs three rules, so 200 of them reach a depth of 603, while a
// minus costs one.
TEST(Expression, GroupingAndNegation) {
  expectCases({
      {"10-2+3", real(5), ""},
      {"2+3*4", real(14), ""},
      {"2*3+4", real(10), ""},
      {"-2*3", real(-6), ""},
      {"2*-3", real(-6), ""},
      {"-(2+3)*2", real(-10), ""},
      {"100/10/5", real(50), ""},
      {"7/2", {3.5, 3, true}, ""},
      {"-7/2", {-3.5, -3, true}, ""},
      {"-0", real(0), ""},
      {"0*-1", real(0), ""},
      {"1-1", real(0), ""},
      {std::string(255, '-') + "5", real(-5), ""},
      {std::string(200, '(') + "1" + std::string(200, ')'), real(1), ""},
  });
}

// Parsing stops after one complete expression and ignores what follows, so "2 3" is 2 and "1+2)3"
// is 3. Control characters are accepted only at the ends, where they are trimmed.
TEST(Expression, NumbersBlanksAndTrailingText) {
  expectCases({
      {".", real(0), ""},
      {"..", real(0), ""},
      {"1.+.5", real(1.5), ""},
      {"007.250", real(7.25), ""},
      {"2 3", real(2), ""},
      {"1+2)3", real(3), ""},
      {"( 1 + 2 ) * 3", real(9), ""},
      {"\t\r 5 \x1a", real(5), ""},
      {"0." + std::string(300, '0') + "1", real(1e-301), ""},
  });
}

// Positions count from 1 with inner blanks included, and the end of the text is one past its last
// character, so "1+" reports 3. In "()" the failed operand has already consumed the ")", which is
// why the parenthesis is then reported as missing.
TEST(Expression, Messages) {
  expectCases({
      {"1+", kNoValue, "illegal expression. Char [] pos 3\r\n"},
      {"1 + * 2", kNoValue, "illegal expression. Char [*] pos 5\r\n"},
      {")", kNoValue, "illegal expression. Char [)] pos 1\r\n"},
      {"3/", kNoValue, "illegal expression. Char [] pos 3\r\n"},
      {"1\t+2", kNoValue, "Invalid data in equation at pos 2\r\n"},
      {"1,234", kNoValue, "Invalid data in equation at pos 2\r\n"},
      {"F1+1", kNoValue, "Invalid data in equation at pos 1\r\n"},
      {"2*(3+4", real(14), "close parenthesis expected.\r\n"},
      {"((1", real(1), "close parenthesis expected.\r\nclose parenthesis expected.\r\n"},
      // The inner problem gives nothing; the missing parenthesis is still told.
      {"()", kNoValue, "illegal expression. Char [)] pos 2\r\nclose parenthesis expected.\r\n"},
      {"(+5)", kNoValue, "illegal expression. Char [+] pos 2\r\nclose parenthesis expected.\r\n"},
  });
}

// Only the first problem is kept, so 1/0+1/0 gives one message. Each 200-digit factor is readable
// by itself; their product, near 1e400, is what overflows.
TEST(Expression, ArithmeticFailuresGiveOneMessageAndNoValue) {
  const std::string huge(200, '9');
  expectCases({
      {"1/0", kNoValue, "division by zero.\r\n"},
      {"0/0", kNoValue, "division by zero.\r\n"},
      {"1/(2-2)", kNoValue, "division by zero.\r\n"},
      {"1/(1/0)", kNoValue, "division by zero.\r\n"},
      {"1/0+1/0", kNoValue, "division by zero.\r\n"},
      {"(1/0", kNoValue, "close parenthesis expected.\r\ndivision by zero.\r\n"},
      {huge + "*" + huge, kNoValue, "result beyond the real range.\r\n"},
      {"0-" + huge + "*" + huge, kNoValue, "result beyond the real range.\r\n"},
      {"1/." + std::string(320, '0') + "1", kNoValue, "result beyond the real range.\r\n"},
  });
}

// The lower limit is included and the upper one is not: -2^63 is accepted, 2^63 is refused.
TEST(Expression, IntegerRangeMattersOnlyForIntegerResults) {
  const std::string big = "99999999999999999999";  // above 2^63
  expectCases(
      {
          {"9999999999", {9999999999.0, 9999999999, true}, ""},
          {"0-4294967296*2", {-8589934592.0, -8589934592, true}, ""},
          // 2^63 - 1 reads as the double 2^63, just outside.
          {"9223372036854775807", kNoValue, "result beyond the integer range.\r\n"},
          {"0-9223372036854775808", {-9223372036854775808.0, INT64_MIN, true}, ""},
          {big, kNoValue, "result beyond the integer range.\r\n"},
      },
      ResultType::integer);
  expectCases({{big, {1e20, 0, true}, ""}}, ResultType::real);
}

// The number fails while it is being read, before any arithmetic. The message quotes the whole
// trimmed equation, not just the number.
TEST(Expression, NumberBeyondTheRealRangeEndsTheRun) {
  for (const std::string& text : {std::string(400, '9'), "1+(" + std::string(320, '7') + ".5)"}) {
    std::string written;
    TextWriter messages(stringSink(written));
    EXPECT_THROW(evaluateEquation(" " + text + " ", messages), UnreadableNumber);
    messages.close();
    EXPECT_EQ(written, "invalid expression - getreal. line = (" + text + ")\r\n");
  }
}

// Once the limit is passed, the open parentheses unwind without their own messages, so a single
// line remains.
TEST(Expression, NestingTooDeepIsOneMessage) {
  expectCases({
      {std::string(5000, '(') + "1", kNoValue, "equation nested too deeply.\r\n"},
      {std::string(20000, '-') + "1", kNoValue, "equation nested too deeply.\r\n"},
  });
  // Each "+" parses the rest of the sum inside the current rule, so a long flat sum nests as
  // deeply as parentheses do.
  std::string sum = "1";
  for (int i = 0; i < 10000; ++i) sum += "+1";
  expectCases({{sum, kNoValue, "equation nested too deeply.\r\n"}});
}

}  // namespace
}  // namespace ledgra
