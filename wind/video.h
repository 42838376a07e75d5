#pragma once

#include <cstdint>

#include "platform/console/console.h"

namespace ledgra {

inline constexpr uint8_t kMonochromeAdapter = 0;
inline constexpr uint8_t kCga = 1;
inline constexpr uint8_t kEga = 2;
inline constexpr uint8_t kMcga = 3;
inline constexpr uint8_t kVga = 4;

inline constexpr uint16_t kMonoSegment = 0xB000;
inline constexpr uint16_t kColorSegment = 0xB800;

// What the program knows of its display, set by initVideo.
struct VideoState {
  uint16_t videoSegment = kColorSegment;
  bool snowCheck = false;
  uint8_t adapterType = kVga;
  uint8_t biosVideoMode = 3;
  bool mouseWanted = true;
};

const VideoState& videoState();

// Reads the video mode from the console: mode 7 is the monochrome screen,
// every other mode counts as a VGA. No adapter here needs retrace waits.
void initVideo();

// The cell at a 1-based column and row; a column past 80 runs on into the
// next row. Null for a place outside the 80 x 25 screen, so writes that run
// off the screen are dropped.
Cell* screenCell(int col, int row);

}  // namespace ledgra
