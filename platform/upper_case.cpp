#include "platform/upper_case.h"

#include <array>
#include <cstdint>

namespace ledgra {
namespace {

// The capital for each code page 437 character from 128 to 165; characters
// that are no lowercase letter map to themselves.
constexpr uint8_t kAccentedCapitals[] = {
    128,  // 128 C cedilla
    154,  // 129 u diaeresis -> U diaeresis
    144,  // 130 e acute -> E acute
    'A',  // 131 a circumflex
    142,  // 132 a diaeresis -> A diaeresis
    'A',  // 133 a grave
    143,  // 134 a ring -> A ring
    128,  // 135 c cedilla -> C cedilla
    'E',  // 136 e circumflex
    'E',  // 137 e diaeresis
    'E',  // 138 e grave
    'I',  // 139 i diaeresis
    'I',  // 140 i circumflex
    'I',  // 141 i grave
    142,  // 142 A diaeresis
    143,  // 143 A ring
    144,  // 144 E acute
    146,  // 145 ae -> AE
    146,  // 146 AE
    'O',  // 147 o circumflex
    153,  // 148 o diaeresis -> O diaeresis
    'O',  // 149 o grave
    'U',  // 150 u circumflex
    'U',  // 151 u grave
    'Y',  // 152 y diaeresis
    153,  // 153 O diaeresis
    154,  // 154 U diaeresis
    155,  // 155 cent sign
    156,  // 156 pound sign
    157,  // 157 yen sign
    158,  // 158 peseta sign
    159,  // 159 florin sign
    'A',  // 160 a acute
    'I',  // 161 i acute
    'O',  // 162 o acute
    'U',  // 163 u acute
    165,  // 164 n tilde -> N tilde
    165,  // 165 N tilde
};
constexpr int kFirstAccented = 128;
static_assert(std::size(kAccentedCapitals) == 165 - kFirstAccented + 1);

constexpr std::array<char, 256> makeUpperTable() {
  std::array<char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<char>(c);
  for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<char>(c - 'a' + 'A');
  for (size_t i = 0; i < std::size(kAccentedCapitals); ++i)
    table[kFirstAccented + i] = static_cast<char>(kAccentedCapitals[i]);
  return table;
}
constexpr std::array<char, 256> kUpper = makeUpperTable();

}  // namespace

char upperCaseChar(char c) { return kUpper[static_cast<uint8_t>(c)]; }

std::string upperCase(std::string_view text) {
  std::string out;
  upperCaseInto(text, out);
  return out;
}

void upperCaseInto(std::string_view text, std::string& out) {
  out.resize(text.size());
  for (size_t i = 0; i < text.size(); ++i) out[i] = upperCaseChar(text[i]);
}

}  // namespace ledgra
