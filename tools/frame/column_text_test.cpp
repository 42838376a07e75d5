/*
 * Checks columnText at both ends of an eight-character line: start 0 counts as column 1, a range
 * running past the end is cut short, and column 9 is empty.
 */
#include "tools/frame/column_text.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

TEST(ColumnText, RangesOfALine) {
  const struct {
    int start, length;
    const char* expected;
  } cases[] = {
      {1, 3, "abc"}, {0, 3, "abc"}, {5, 3, "efg"}, {7, 10, "gh"},
      {8, 1, "h"},   {9, 1, ""},    {3, 0, ""},    {1, 255, "abcdefgh"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(columnText("abcdefgh", c.start, c.length), c.expected) << c.start << "," << c.length;
  EXPECT_EQ(columnText("", 1, 5), "");
}

}  // namespace
}  // namespace ledgra
