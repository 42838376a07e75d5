#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ledgra {

// The glyph a PC's text screen shows for a character byte (code page 437),
// as a Unicode code point; the control bytes 1 to 31 and 127 have their
// picture glyphs (0x01 a smiling face, 0x7F a house) and 0 shows blank.
char32_t cp437Glyph(uint8_t byte);

// The byte 128 to 255 whose glyph is `glyph`, for characters typed on a
// terminal that sends Unicode; nothing when code page 437 lacks it.
std::optional<uint8_t> cp437ByteOfGlyph(char32_t glyph);

// `bytes` as the screen shows them, in UTF-8: each byte is its glyph.
std::string cp437ToUtf8(std::string_view bytes);

}  // namespace ledgra
