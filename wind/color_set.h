#pragma once

#include <array>

namespace ledgra {

// The colours of a window: frame (also the blank interior, the title, the
// scroll arrows and the paging prompt), topics, the selected topic, and a
// spare pair that is only stored and copied.
struct ColorSet {
  int frameFg = 0;
  int frameBg = 0;
  int textFg = 0;
  int textBg = 0;
  int highlightFg = 0;
  int highlightBg = 0;
  int spareFg = 0;
  int spareBg = 0;
  bool operator==(const ColorSet&) const = default;
};

inline constexpr ColorSet kMonoDefaults{15, 0, 7, 0, 0, 7, 0, 7};
inline constexpr ColorSet kFactoryColorDefaults{11, 1, 1, 7, 14, 5, 15, 4};

// The set every window takes on a black-and-white or monochrome screen.
const ColorSet& monoDefaults();

// The set every window takes on a colour screen; the programs that read the
// configured colours change it at start-up.
ColorSet& colorDefaults();

// Overwrites the first six members of colorDefaults (frame, text and
// highlight pairs) with configured colours; the spare pair stays.
void setConfiguredColors(const std::array<int, 6>& colors);

// Video modes 0, 2 and 7 are the black-and-white and monochrome text modes.
bool monochromeMode(int videoMode);

// monoDefaults or colorDefaults, as a window made now in this mode takes.
ColorSet defaultColors(int videoMode);

}  // namespace ledgra
