// Compares the calculation's output with the first release's (kept in
// reference_calc.cpp) on many random equations, field layouts and lines, and
// the two-decimal writing with std::to_chars on many random values.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "tests/calc/reference_calc.h"
#include "tools/calc/calc.h"
#include "tools/calc/compiled_equation.h"
#include "tools/calc/two_decimals.h"

namespace ledgra {
namespace {

using Calculation = int (*)(const CalcRecord&, TextReader&, TextWriter&);

struct Outcome {
  int exitCode = 0;
  std::string output;
};

Outcome calculate(Calculation calculation, const CalcRecord& record, const std::string& input) {
  Outcome outcome;
  TextReader reader(memorySource(input));
  TextWriter writer(stringSink(outcome.output));
  outcome.exitCode = calculation(record, reader, writer);
  writer.close();
  return outcome;
}

// Random equations, fields and lines, weighted towards what users write
// (numbers, operators and field references, fixed-width numeric columns)
// but reaching every message: stray characters, missing operands and
// parentheses, a trailing or lone "F", numbers too long for the fast
// reading, too large to read, and results beyond the ranges.
class RandomCalculations {
 public:
  explicit RandomCalculations(unsigned seed) : random_(seed) {}

  CalcRecord record() {
    CalcRecord record;
    record.realOutput = chance(2);
    record.fieldCount = static_cast<uint16_t>(below(10));
    for (size_t i = 0; i < 9; ++i)
      record.fields[i] = {static_cast<uint8_t>(chance(8) ? 0 : 1 + below(30)), static_cast<uint8_t>(below(14))};
    std::string equation;
    // A whole line as a field, for the long numbers of some lines, which
    // multiplied or put side by side leave the real range.
    if (chance(10)) {
      const size_t field = below(9);
      record.fields[field] = {1, 255};
      const std::string reference = "F" + std::to_string(field + 1);
      if (chance(2)) equation = reference + (chance(2) ? "*" : "") + reference;
    }
    const size_t tokens = 1 + below(chance(10) ? 60 : 8);
    for (size_t i = 0; i < tokens && equation.size() < CalcRecord::kEquationCapacity; ++i) equation += token();
    record.equation = equation.substr(0, CalcRecord::kEquationCapacity);
    return record;
  }

  std::string input() {
    std::string text;
    const size_t lines = below(12);
    const bool numericColumns = chance(2) == false;
    for (size_t i = 0; i < lines; ++i) {
      text += numericColumns ? numericLine() : freeLine();
      text += chance(6) ? "\n" : "\r\n";
    }
    if (chance(4)) text += numericLine();  // a last line without a line end
    return text;
  }

 private:
  size_t below(size_t n) { return random_() % n; }
  bool chance(size_t n) { return below(n) == 0; }
  char pick(std::string_view from) { return from[below(from.size())]; }

  std::string number(size_t maxDigits) {
    std::string digits;
    const size_t count = below(maxDigits + 1);
    for (size_t i = 0; i < count; ++i) digits += pick("0123456789");
    if (chance(2)) digits.insert(below(digits.size() + 1), ".");
    return digits.empty() ? "7" : digits;
  }

  std::string token() {
    switch (below(16)) {
      case 0: case 1: case 2: return number(6);
      case 3: return chance(4) ? number(40) : number(16);
      case 4: case 5: return std::string(1, pick("+-*/"));
      case 6: return std::string(1, pick("+-"));
      case 7: return std::string(1, pick("()"));
      case 8: return std::string(below(3), ' ');
      case 9: return chance(60) ? std::string(330, '9') : "(";
      case 10: return chance(20) ? std::string(1, pick("x,\t\x01" "F")) : ")";
      case 11: return chance(30) ? "/0" : "*";
      default: return std::string("F") + pick("0123456789");
    }
  }

  // Fixed-width columns of numbers, right aligned, some negative or blank.
  std::string numericLine() {
    std::string line;
    const size_t columns = 1 + below(6);
    for (size_t i = 0; i < columns; ++i) {
      std::string value = chance(10) ? "" : number(chance(20) ? 18 : 7);
      if (chance(15)) value = std::string(150 + below(200), '9');  // near or past the real range
      if (chance(12)) value = "-" + value;
      line += std::string(below(4), ' ') + value + " ";
    }
    if (chance(15)) line[below(line.size())] = pick("F,x+()");
    return line;
  }

  std::string freeLine() {
    std::string line;
    const size_t length = below(40);
    for (size_t i = 0; i < length; ++i) line += pick("0123456789   ..+-*/()F,x");
    return line;
  }

  std::mt19937 random_;
};

TEST(CalcDifferential, OutputsMatchTheFirstRelease) {
  RandomCalculations random(20261220);
  // How often each message came out, so that the comparison is known to
  // have reached every one of them.
  std::map<std::string, int> seen;
  int compiled = 0;
  const char* messages[] = {"Invalid data in equation at pos ", "illegal expression. Char [",
                            "close parenthesis expected.", "invalid expression - getreal.",
                            "division by zero.", "result beyond the real range.",
                            "result beyond the integer range."};
  for (int i = 0; i < 40000; ++i) {
    const CalcRecord record = random.record();
    const std::string input = random.input();
    const Outcome expected = calculate(reference::referenceCalculateLines, record, input);
    const Outcome actual = calculate(calculateLines, record, input);
    ASSERT_EQ(actual.output, expected.output) << "equation [" << record.equation << "] input [" << input << "]";
    ASSERT_EQ(actual.exitCode, expected.exitCode) << "equation [" << record.equation << "]";
    for (const char* message : messages)
      if (expected.output.find(message) != std::string::npos) ++seen[message];
    if (CompiledEquation::compile(record)) ++compiled;
  }
  for (const char* message : messages) EXPECT_GE(seen[message], 20) << message;
  // The equations parsed once for all lines are compared often enough.
  EXPECT_GE(compiled, 5000);
}

std::string twoDecimals(double value) {
  char text[kTwoDecimalsRoom];
  return std::string(text, writeTwoDecimals(text, value));
}

std::string toCharsTwoDecimals(double value) {
  char text[kTwoDecimalsRoom];
  std::string result(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr);
  return result == "-0.00" ? "0.00" : result;
}

TEST(TwoDecimals, WritesAsToCharsDoes) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(0, 1);
  auto check = [](double value) { ASSERT_EQ(twoDecimals(value), toCharsTwoDecimals(value)) << value; };
  for (int i = 0; i < 200000; ++i) {
    // Any bit pattern of a finite double, and values of every magnitude.
    uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) check(value);
    check((unit(random) - 0.5) * std::pow(10.0, static_cast<int>(random() % 40) - 20));
    // Exact ties of the third decimal, which round to the even hundredth.
    check(static_cast<double>(static_cast<int64_t>(random() % 2000000) - 1000000) / 8);
    check(static_cast<double>(random() % 100000000000) / 1000);
  }
  for (const double value : {0.0, 0.005, 0.015, 0.125, 0.375, -0.004, -0.005, 2.675, 1e15, 9007199254740991.0,
                             9007199254740992.0, -9007199254740993.0, 1e300, 5e-324})
    check(value);
}

}  // namespace
}  // namespace ledgra
