#include "platform/console/key_tables.h"

#include <array>

namespace ledgra::key_tables {
namespace {

// Scan codes of the letter keys a to z.
constexpr uint8_t kLetterScan[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

struct CharScan {
  char ch;
  uint8_t scan;
};

// Digits, punctuation and space, each with the scan code of its key (a
// shifted character shares its key's code).
constexpr CharScan kPrintableScan[] = {
    {'1', 0x02},  {'!', 0x02}, {'2', 0x03}, {'@', 0x03}, {'3', 0x04}, {'#', 0x04},
    {'4', 0x05},  {'$', 0x05}, {'5', 0x06}, {'%', 0x06}, {'6', 0x07}, {'^', 0x07},
    {'7', 0x08},  {'&', 0x08}, {'8', 0x09}, {'*', 0x09}, {'9', 0x0A}, {'(', 0x0A},
    {'0', 0x0B},  {')', 0x0B}, {'-', 0x0C}, {'_', 0x0C}, {'=', 0x0D}, {'+', 0x0D},
    {'[', 0x1A},  {'{', 0x1A}, {']', 0x1B}, {'}', 0x1B}, {';', 0x27}, {':', 0x27},
    {'\'', 0x28}, {'"', 0x28}, {'`', 0x29}, {'~', 0x29}, {'\\', 0x2B}, {'|', 0x2B},
    {',', 0x33},  {'<', 0x33}, {'.', 0x34}, {'>', 0x34}, {'/', 0x35}, {'?', 0x35},
    {' ', 0x39},
};

struct ByteKey {
  uint8_t byte;
  uint16_t key;
};

// Control bytes that are not simply Ctrl+letter. Terminals send DEL (and
// some BS) for Backspace; a bare line feed counts as Enter.
constexpr ByteKey kControlKeys[] = {
    {0x00, 0x0300},  // Ctrl+@ / Ctrl+Space
    {0x08, 0x0E08},  // Backspace
    {0x09, 0x0F09},  // Tab
    {0x0A, 0x1C0D},  // line feed: Enter
    {0x0D, 0x1C0D},  // Enter
    {0x1C, 0x2B1C},  // Ctrl+Backslash
    {0x1D, 0x1B1D},  // Ctrl+]
    {0x1E, 0x071E},  // Ctrl+^
    {0x1F, 0x0C1F},  // Ctrl+_
    {0x7F, 0x0E08},  // Backspace
};

constexpr uint16_t keyWord(uint8_t scan, uint8_t ch) {
  return static_cast<uint16_t>(scan << 8 | ch);
}

constexpr std::array<uint16_t, 128> buildTypedKeys() {
  std::array<uint16_t, 128> keys{};
  for (int letter = 0; letter < 26; ++letter) {
    const uint8_t scan = kLetterScan[letter];
    keys['a' + letter] = keyWord(scan, static_cast<uint8_t>('a' + letter));
    keys['A' + letter] = keyWord(scan, static_cast<uint8_t>('A' + letter));
    keys[1 + letter] = keyWord(scan, static_cast<uint8_t>(1 + letter));  // Ctrl+letter
  }
  for (const CharScan& entry : kPrintableScan)
    keys[static_cast<uint8_t>(entry.ch)] = keyWord(entry.scan, static_cast<uint8_t>(entry.ch));
  for (const ByteKey& entry : kControlKeys) keys[entry.byte] = entry.key;
  keys[0x1B] = 0;  // Esc begins sequences; the decoder decides
  return keys;
}

constexpr std::array<uint16_t, 128> kTypedKeys = buildTypedKeys();

// Alt+letter gives the letter's scan code alone; Alt with a digit, '-' or
// '=' has codes of its own (0x78 .. 0x83), the other keys their scan code.
constexpr std::array<uint16_t, 128> buildAltKeys() {
  std::array<uint16_t, 128> keys{};
  for (int letter = 0; letter < 26; ++letter) {
    keys['a' + letter] = keyWord(kLetterScan[letter], 0);
    keys['A' + letter] = keyWord(kLetterScan[letter], 0);
  }
  for (const CharScan& entry : kPrintableScan) {
    const bool ownCode = entry.scan >= 0x02 && entry.scan <= 0x0D;
    keys[static_cast<uint8_t>(entry.ch)] =
        keyWord(static_cast<uint8_t>(ownCode ? entry.scan + 0x76 : entry.scan), 0);
  }
  keys[' '] = keyWord(0x39, ' ');
  return keys;
}

constexpr std::array<uint16_t, 128> kAltKeys = buildAltKeys();

// One special key, plain and with each modifier. Shift leaves the cursor
// keys as they are; Ctrl and Alt give the enhanced keyboard's codes.
struct SpecialKey {
  uint16_t plain, shift, ctrl, alt;
};

constexpr SpecialKey kUp{0x4800, 0x4800, 0x8D00, 0x9800};
constexpr SpecialKey kDown{0x5000, 0x5000, 0x9100, 0xA000};
constexpr SpecialKey kLeft{0x4B00, 0x4B00, 0x7300, 0x9B00};
constexpr SpecialKey kRight{0x4D00, 0x4D00, 0x7400, 0x9D00};
constexpr SpecialKey kHome{0x4700, 0x4700, 0x7700, 0x9700};
constexpr SpecialKey kEnd{0x4F00, 0x4F00, 0x7500, 0x9F00};
constexpr SpecialKey kPgUp{0x4900, 0x4900, 0x8400, 0x9900};
constexpr SpecialKey kPgDn{0x5100, 0x5100, 0x7600, 0xA100};
constexpr SpecialKey kIns{0x5200, 0x5200, 0x9200, 0xA200};
constexpr SpecialKey kDel{0x5300, 0x5300, 0x9300, 0xA300};
constexpr SpecialKey kBackTab{0x0F00, 0x0F00, 0x9400, 0xA500};
constexpr SpecialKey kKeypadEnter{0x1C0D, 0x1C0D, 0x1C0A, 0xA600};
constexpr SpecialKey kF1{0x3B00, 0x5400, 0x5E00, 0x6800};
constexpr SpecialKey kF2{0x3C00, 0x5500, 0x5F00, 0x6900};
constexpr SpecialKey kF3{0x3D00, 0x5600, 0x6000, 0x6A00};
constexpr SpecialKey kF4{0x3E00, 0x5700, 0x6100, 0x6B00};
constexpr SpecialKey kF5{0x3F00, 0x5800, 0x6200, 0x6C00};
constexpr SpecialKey kF6{0x4000, 0x5900, 0x6300, 0x6D00};
constexpr SpecialKey kF7{0x4100, 0x5A00, 0x6400, 0x6E00};
constexpr SpecialKey kF8{0x4200, 0x5B00, 0x6500, 0x6F00};
constexpr SpecialKey kF9{0x4300, 0x5C00, 0x6600, 0x7000};
constexpr SpecialKey kF10{0x4400, 0x5D00, 0x6700, 0x7100};
constexpr SpecialKey kF11{0x8500, 0x8700, 0x8900, 0x8B00};
constexpr SpecialKey kF12{0x8600, 0x8800, 0x8A00, 0x8C00};

struct LetterKey {
  char final;
  SpecialKey key;
};

struct NumberKey {
  int number;
  SpecialKey key;
};

constexpr LetterKey kCsiLetters[] = {
    {'A', kUp},   {'B', kDown}, {'C', kRight}, {'D', kLeft},
    {'H', kHome}, {'F', kEnd},  {'Z', kBackTab},
    // Shift+arrows of the terminals that mark Shift by a lower-case letter
    {'a', kUp},   {'b', kDown}, {'c', kRight}, {'d', kLeft},
    // F1 to F4 with a modifier: ESC [ 1 ; 5 P
    {'P', kF1},   {'Q', kF2},   {'R', kF3},    {'S', kF4},
};

// ESC O letters; the lower-case arrows are Ctrl+arrows on some terminals.
constexpr LetterKey kSs3Letters[] = {
    {'A', kUp}, {'B', kDown}, {'C', kRight}, {'D', kLeft}, {'H', kHome}, {'F', kEnd},
    {'P', kF1}, {'Q', kF2},   {'R', kF3},    {'S', kF4},   {'M', kKeypadEnter},
};

constexpr LetterKey kSs3CtrlLetters[] = {
    {'a', kUp}, {'b', kDown}, {'c', kRight}, {'d', kLeft},
};

constexpr NumberKey kCsiNumbers[] = {
    {1, kHome},  {2, kIns},   {3, kDel},   {4, kEnd},   {5, kPgUp},  {6, kPgDn},
    {7, kHome},  {8, kEnd},   {11, kF1},   {12, kF2},   {13, kF3},   {14, kF4},
    {15, kF5},   {17, kF6},   {18, kF7},   {19, kF8},   {20, kF9},   {21, kF10},
    {23, kF11},  {24, kF12},
};

constexpr LetterKey kLinuxConsoleLetters[] = {
    {'A', kF1}, {'B', kF2}, {'C', kF3}, {'D', kF4}, {'E', kF5},
};

constexpr int kShiftBit = 1;
constexpr int kAltBit = 2;
constexpr int kCtrlBit = 4;
constexpr int kMetaBit = 8;

uint16_t withModifier(const SpecialKey& key, int modifier) {
  const int bits = modifier > 1 ? modifier - 1 : 0;
  if (bits & kCtrlBit) return key.ctrl;
  if (bits & (kAltBit | kMetaBit)) return key.alt;
  if (bits & kShiftBit) return key.shift;
  return key.plain;
}

template <class Table>
const SpecialKey* findLetter(const Table& table, char final) {
  for (const LetterKey& entry : table)
    if (entry.final == final) return &entry.key;
  return nullptr;
}

}  // namespace

uint16_t typedByteKey(uint8_t byte) { return byte < 128 ? kTypedKeys[byte] : 0; }

uint16_t altByteKey(uint8_t byte) { return byte < 128 ? kAltKeys[byte] : 0; }

uint16_t csiLetterKey(char final, int modifier) {
  const SpecialKey* key = findLetter(kCsiLetters, final);
  return key ? withModifier(*key, modifier) : 0;
}

uint16_t csiNumberKey(int number, char final, int modifier) {
  switch (final) {
    case '~': break;
    case '^': modifier = 1 + kCtrlBit; break;
    case '$': modifier = 1 + kShiftBit; break;
    case '@': modifier = 1 + kCtrlBit + kShiftBit; break;
    default: return 0;
  }
  for (const NumberKey& entry : kCsiNumbers)
    if (entry.number == number) return withModifier(entry.key, modifier);
  return 0;
}

uint16_t ss3Key(char final, int modifier) {
  if (const SpecialKey* key = findLetter(kSs3CtrlLetters, final))
    return withModifier(*key, 1 + kCtrlBit);
  const SpecialKey* key = findLetter(kSs3Letters, final);
  return key ? withModifier(*key, modifier) : 0;
}

uint16_t linuxConsoleKey(char final) {
  const SpecialKey* key = findLetter(kLinuxConsoleLetters, final);
  return key ? key->plain : 0;
}

}  // namespace ledgra::key_tables
