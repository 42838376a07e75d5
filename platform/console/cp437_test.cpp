/*
 * Checks the code page 437 mapping from byte to glyph, from glyph back to byte and from byte
 * strings to UTF-8, and that each glyph fills one terminal cell.
 */
#include "platform/console/cp437.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>

namespace ledgra {
namespace {

TEST(Cp437, FixedPoints) {
  const struct {
    uint8_t byte;
    char32_t glyph;
  } cases[] = {
      {0xB3, U'│'}, {0xC4, U'─'}, {0xDA, U'┌'}, {0xBF, U'┐'}, {0xC9, U'╔'}, {0xBC, U'╝'},
      {0xB0, U'░'}, {0xB1, U'▒'}, {0xB2, U'▓'}, {0xDB, U'█'}, {0x01, U'☺'}, {0x1A, U'→'},
      {0x7F, U'⌂'}, {0x80, U'Ç'}, {0x82, U'é'}, {0xE1, U'ß'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
      {0x20, U' '}, {0x41, U'A'}, {0x7E, U'~'}, {0x00, U' '},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cp437Glyph(c.byte), c.glyph) << "byte " << int(c.byte);
}

TEST(Cp437, UpperHalfIsOneToOneAndFoundBack) {
  std::set<char32_t> seen;
  for (int byte = 128; byte < 256; ++byte) {
    const char32_t glyph = cp437Glyph(static_cast<uint8_t>(byte));
    EXPECT_GE(glyph, 0xA0u) << byte;
    // insert() reports false for a glyph seen before; two bytes sharing one would make the way
    // back from glyph to byte ambiguous.
    EXPECT_TRUE(seen.insert(glyph).second) << "glyph used twice, byte " << byte;
    EXPECT_EQ(cp437ByteOfGlyph(glyph), byte);
  }
  EXPECT_EQ(cp437ByteOfGlyph(U'A'), std::nullopt) << "ASCII arrives as bytes";
  EXPECT_EQ(cp437ByteOfGlyph(U'€'), std::nullopt);
}

// Every glyph takes exactly one terminal cell, or the rows would shift.
// A row of screen bytes reads as its glyphs, one UTF-8 character a byte.
TEST(Cp437, BytesReadAsTheirGlyphsInUtf8) {
  EXPECT_EQ(cp437ToUtf8("\xD6\xC4 Op \xC4\xB7"), "╓─ Op ─╖");
  // The explicit length is needed because the text starts with a zero byte, where a plain C string
  // would end.
  EXPECT_EQ(cp437ToUtf8(std::string("\x00\x1E\x7F\x82\xB0", 5)), " ▲⌂é░");
  EXPECT_EQ(cp437ToUtf8(""), "");
}

TEST(Cp437, EveryGlyphIsOneCellWide) {
  // wcwidth() answers by the current LC_CTYPE locale, so the widths mean something only under a
  // UTF-8 one.
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale";
  for (int byte = 0; byte < 256; ++byte)
    EXPECT_EQ(wcwidth(static_cast<wchar_t>(cp437Glyph(static_cast<uint8_t>(byte)))), 1)
        << "byte " << byte;
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_CTYPE, "C");
}

}  // namespace
}  // namespace ledgra
