#pragma once

#include <functional>

#include "wind/keys.h"

namespace ledgra {

// Called while a window waits for input and none is waiting.
using IdleProc = std::function<void()>;

// The idle procedure that does nothing; every window's default.
void noIdle();

// Sets `idle` to noIdle. Whether the mouse is used is asked of the console
// at each use, so a window made after the mouse went away does not use it.
void initIdle(IdleProc& idle);

// The next key word or mouse button: a waiting key first, then a waiting
// button press (its cell recorded for mouseEventCol/Row), else `idle` and a
// short wait for input. 0xFFFF is never returned.
KeyCode getKey(const IdleProc& idle);

// The error signal (a key not allowed, nothing found) and the reminder
// (a key other than the expected ones); both ring the console's bell.
void beep();
void chirp();

}  // namespace ledgra
