/*
 * Runs visibleText over a table of texts and expected forms, and once more over its own result,
 * which must not change.
 */
#include "platform/visible_text.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

TEST(VisibleText, WritesControlBytesAsHexEscapes) {
  const struct {
    // A std::string can hold a NUL when built with its length, here 3. The escape \a is byte 7 and
    // so shows as \x07.
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain name.txt", "plain name.txt"},
      {"\x1b]0;owned\a.txt", "\\x1b]0;owned\\x07.txt"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"tab\there\nand\r", "tab\\x09here\\x0aand\\x0d"},
      {"del\x7f", "del\\x7f"},
      {"\x1f \x20", "\\x1f  "},
      {"caf\x82 \xff", "caf\x82 \xff"},  // bytes above 127 are characters of the code page
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(visibleText(c.text), c.shown) << c.shown;
    EXPECT_EQ(visibleText(visibleText(c.text)), c.shown) << "escaping twice changes nothing";
  }
}

}  // namespace
}  // namespace ledgra
