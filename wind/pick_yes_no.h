#pragma once

#include "wind/window.h"

namespace ledgra {

inline constexpr int kAnswerCancelled = 0;
inline constexpr int kAnswerYes = 1;
inline constexpr int kAnswerNo = 2;

// Shows `message` (its topics are the question) with a "Yes"/"No" list
// directly below its bottom frame row, in the message's frame style and
// idle procedure but the default colours; closes both. Returns 1 Yes, 2 No,
// 0 for Esc or the right button.
int pickYesNo(Window& message);

}  // namespace ledgra
