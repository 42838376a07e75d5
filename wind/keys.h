#pragma once

#include <cstdint>

namespace ledgra {

// A key word as the BIOS keyboard service delivers it: scan code x 256 +
// character code. Mouse buttons arrive in the same stream as pseudo keys.
using KeyCode = uint16_t;

inline constexpr KeyCode kbEnter = 0x1C0D;
inline constexpr KeyCode kbEsc = 0x011B;
inline constexpr KeyCode kbTab = 0x0F09;
inline constexpr KeyCode kbBackspace = 0x0E08;
inline constexpr KeyCode kbUp = 0x4800;
inline constexpr KeyCode kbDown = 0x5000;
inline constexpr KeyCode kbLeft = 0x4B00;
inline constexpr KeyCode kbRight = 0x4D00;
inline constexpr KeyCode kbPgUp = 0x4900;
inline constexpr KeyCode kbPgDn = 0x5100;
inline constexpr KeyCode kbHome = 0x4700;
inline constexpr KeyCode kbEnd = 0x4F00;
inline constexpr KeyCode kbIns = 0x5200;
inline constexpr KeyCode kbDel = 0x5300;
inline constexpr KeyCode kbCtrlLeft = 0x7300;
inline constexpr KeyCode kbCtrlRight = 0x7400;
inline constexpr KeyCode kbCtrlEnd = 0x7500;
inline constexpr KeyCode kbCtrlPgDn = 0x7600;
inline constexpr KeyCode kbCtrlPgUp = 0x8400;
inline constexpr KeyCode kbCtrlD = 0x2004;
inline constexpr KeyCode kbCtrlF = 0x2106;

inline constexpr KeyCode kbLeftButton = 0xEF00;
inline constexpr KeyCode kbRightButton = 0xEE00;
inline constexpr KeyCode kbBothButtons = 0xED00;
inline constexpr KeyCode kbCentreButton = 0xEC00;

// "No key": never returned by getKey; a pick list's empty pending key.
inline constexpr KeyCode kbNone = 0xFFFF;

// The character half of a key word (0 for the special keys).
inline constexpr uint8_t keyChar(KeyCode key) { return static_cast<uint8_t>(key & 0xFF); }

}  // namespace ledgra
