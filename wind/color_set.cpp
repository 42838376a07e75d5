/*
 * Holds the default window colours: a fixed monochrome set and a colour set that
 * setConfiguredColors overwrites.
 */
#include "wind/color_set.h"

namespace ledgra {

const ColorSet& monoDefaults() {
  static const ColorSet mono = kMonoDefaults;
  return mono;
}

ColorSet& colorDefaults() {
  static ColorSet color = kFactoryColorDefaults;
  return color;
}

void setConfiguredColors(const std::array<int, 6>& colors) {
  ColorSet& set = colorDefaults();
  set.frameFg = colors[0];
  set.frameBg = colors[1];
  set.textFg = colors[2];
  set.textBg = colors[3];
  set.highlightFg = colors[4];
  set.highlightBg = colors[5];
}

bool monochromeMode(int videoMode) { return videoMode == 0 || videoMode == 2 || videoMode == 7; }

// Returns a copy, so sets handed out earlier keep their colours when the configuration changes.
ColorSet defaultColors(int videoMode) { return monochromeMode(videoMode) ? monoDefaults() : colorDefaults(); }

}  // namespace ledgra
