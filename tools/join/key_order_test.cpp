/*
 * Checks compareBytes, first on chosen pairs and then against the order of std::string_view on
 * random ones. Results are reduced to their sign before they are compared.
 */
#include "tools/join/key_order.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace ledgra {
namespace {

int sign(int value) { return (value > 0) - (value < 0); }

// Some literals are split after a hex escape, which would otherwise take the digits that follow as
// part of itself.
TEST(CompareKeys, OrdersAsUnsignedBytesWithPrefixesFirst) {
  struct {
    std::string a, b;
    int order;
  } cases[] = {
      {"", "", 0},
      {"", "0", -1},
      {"00000001", "00000001", 0},
      {"00000001", "00000002", -1},
      {"0000000", "00000000", -1},              // a prefix, within the first eight bytes
      {"000000001", "00000000", 1},             // a prefix, past them
      {"a\xe9" "000000", "a\x7f" "000000", 1},  // a high byte inside an eight-byte step
      {"12345678\xe9", "12345678a", 1},         // and in the rest after it
      {"1234567812345679", "1234567812345678", 1},
      {"2234567812345678", "1234567812345679", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(compareBytes(c.a, c.b)), c.order) << "[" << c.a << "] [" << c.b << "]";
    EXPECT_EQ(sign(compareBytes(c.b, c.a)), -c.order) << "[" << c.b << "] [" << c.a << "]";
  }
}

TEST(CompareKeys, AgreesWithTheStringOrder) {
  // The fixed seed repeats the same keys in every run, so a reported `i` can be found again.
  std::mt19937 random(5);
  auto key = [&] {
    std::string text(random() % 20, 'a');
    for (char& c : text) c = static_cast<char>("a\x01\x7f\x80\xff"[random() % 5]);
    return text;
  };
  for (int i = 0; i < 100000; ++i) {
    const std::string a = key();
    // About one time in three `b` is a prefix of `a`, from empty to all of it. The + 1 also keeps
    // the divisor above zero when `a` is empty.
    const std::string b = random() % 3 ? key() : a.substr(0, random() % (a.size() + 1));
    ASSERT_EQ(sign(compareBytes(a, b)), sign(std::string_view(a).compare(b))) << i;
  }
}

}  // namespace
}  // namespace ledgra
