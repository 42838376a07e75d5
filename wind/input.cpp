/*
 * Merges waiting keys and mouse presses into one stream of key words. getKey takes keys first and
 * runs the idle procedure only when neither is ready; a kbNone word is consumed and the loop looks
 * again without idling.
 */
#include "wind/input.h"

#include "platform/console/console.h"
#include "wind/mouse.h"

namespace ledgra {

void noIdle() {}

void initIdle(IdleProc& idle) { idle = noIdle; }

KeyCode getKey(const IdleProc& idle) {
  for (;;) {
    Console& screen = console();
    if (screen.keyWaiting()) {
      const KeyCode key = screen.readKey();
      if (key != kbNone) return key;
      continue;
    }
    if (mouseInUse() && screen.mouseEventWaiting()) {
      const MouseEvent press = screen.readMouseEvent();
      recordMouseEvent(press.col, press.row);
      if (press.key != kbNone) return press.key;
      continue;
    }
    if (idle) idle();
    screen.idleWait();
  }
}

void beep() { console().bell(); }

void chirp() { console().bell(); }

}  // namespace ledgra
