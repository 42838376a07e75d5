/*
 * Runs readIntegerText over one table of texts, each with its expected status and value. The rows
 * cover accepted forms, both edges of the 32-bit range and malformed texts, so a new rule of the
 * reader needs only a new row.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

using Status = IntegerTextStatus;

TEST(NumberText, ReadsWholeTextsAsIntegers) {
  // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int, so its
  // negation would have a wider type. The long row of zeros before 42 shows that the number of
  // digits alone does not put a text out of range.
  const struct {
    const char* text;
    Status status;
    int32_t value;
  } cases[] = {
      {"12", Status::kNumber, 12},
      {"   12", Status::kNumber, 12},
      {"+5", Status::kNumber, 5},
      {"-3", Status::kNumber, -3},
      {"  -0", Status::kNumber, 0},
      {"007", Status::kNumber, 7},
      {"$1F", Status::kNumber, 31},
      {"$1f", Status::kNumber, 31},
      {"-$10", Status::kNumber, -16},
      {"$7FFFFFFF", Status::kNumber, 2147483647},
      {"2147483647", Status::kNumber, 2147483647},
      {"-2147483648", Status::kNumber, -2147483647 - 1},
      {"-$80000000", Status::kNumber, -2147483647 - 1},
      {"000000000000000000000000000042", Status::kNumber, 42},
      {"2147483648", Status::kAboveRange, 0},
      {"$80000000", Status::kAboveRange, 0},
      {"$FFFFFFFF", Status::kAboveRange, 0},
      {"99999999999999999999999", Status::kAboveRange, 0},
      {"-2147483649", Status::kBelowRange, 0},
      {"-99999999999999999999999", Status::kBelowRange, 0},
      {"", Status::kNotANumber, 0},
      {"   ", Status::kNotANumber, 0},
      {"+", Status::kNotANumber, 0},
      {"-", Status::kNotANumber, 0},
      {"$", Status::kNotANumber, 0},
      {"-$", Status::kNotANumber, 0},
      {"12 ", Status::kNotANumber, 0},
      {"1 2", Status::kNotANumber, 0},
      {"12a", Status::kNotANumber, 0},
      {"1.5", Status::kNotANumber, 0},
      {"- 5", Status::kNotANumber, 0},
      {"+-5", Status::kNotANumber, 0},
      {"$-5", Status::kNotANumber, 0},
      {"0x1F", Status::kNotANumber, 0},
      {"$1G", Status::kNotANumber, 0},
      {"\t5", Status::kNotANumber, 0},
      {"99999999999999999999x", Status::kNotANumber, 0},
      {"x", Status::kNotANumber, 0},
  };
  for (const auto& c : cases) {
    const IntegerText read = readIntegerText(c.text);
    // The text is printed in quotes, so that a failing row with blanks or nothing in it can be
    // recognized.
    EXPECT_EQ(read.status, c.status) << '"' << c.text << '"';
    // The value has a meaning only for a number; the 0 in the other rows is a filler and is not
    // compared.
    if (c.status == Status::kNumber) {
      EXPECT_EQ(read.value, c.value) << '"' << c.text << '"';
    }
  }
}

}  // namespace
}  // namespace ledgra
