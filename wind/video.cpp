/*
 * Keeps the display facts initVideo takes from the console, and maps 1-based positions to cells of
 * the current console.
 */
#include "wind/video.h"

namespace ledgra {
namespace {

VideoState& mutableVideoState() {
  static VideoState state;
  return state;
}

}  // namespace

const VideoState& videoState() { return mutableVideoState(); }

void initVideo() {
  VideoState& state = mutableVideoState();
  state.biosVideoMode = static_cast<uint8_t>(console().videoMode());
  const bool monochrome = state.biosVideoMode == 7;
  state.videoSegment = monochrome ? kMonoSegment : kColorSegment;
  state.adapterType = monochrome ? kMonochromeAdapter : kVga;
  state.snowCheck = state.adapterType == kCga;
}

Cell* screenCell(int col, int row) {
  // Column 81 of row 1 gives offset 80, the start of row 2; column 0 of row 2 gives 79, the end of
  // row 1.
  const int offset = (row - 1) * kScreenColumns + (col - 1);
  if (offset < 0 || offset >= kScreenColumns * kScreenRows) return nullptr;
  return &console().video().atOffset(offset);
}

}  // namespace ledgra
