// Key words and mouse presses from the scripted console.
#include "wind/input.h"

#include "wind/mouse.h"
#include "wind/toolkit_fixture.h"

namespace ledgra {
namespace {

using InputTest = ToolkitTest;

TEST_F(InputTest, KeysAndPressesArriveInScriptOrderWithTheirCells) {
  screen().pushKey(kbEnter);
  screen().pushLeftClick(12, 4);
  screen().pushKey(kbNone);
  screen().pushRightClick(70, 20);
  IdleProc idle = noIdle;
  EXPECT_EQ(getKey(idle), kbEnter);
  EXPECT_EQ(getKey(idle), kbLeftButton);
  EXPECT_EQ(mouseEventCol(), 12);
  EXPECT_EQ(mouseEventRow(), 4);
  // The same call reads the 0xFFFF word, drops it and goes on to the right click behind it.
  EXPECT_EQ(getKey(idle), kbRightButton);  // 0xFFFF is skipped
  EXPECT_EQ(mouseEventCol(), 70);
  EXPECT_EQ(mouseEventRow(), 20);
  // A rectangle of one cell contains that cell, so its bounds are inclusive; starting one column
  // further right already misses the press at column 70.
  EXPECT_TRUE(mouseInRect(70, 20, 70, 20));
  EXPECT_FALSE(mouseInRect(71, 20, 80, 25));
  // With the script used up, the console throws instead of letting getKey wait for ever.
  EXPECT_THROW(getKey(idle), ScriptExhausted);
}

TEST_F(InputTest, WithoutAMouseOnlyKeysArrive) {
  useConsole(3, false);
  screen().pushLeftClick(1, 1);
  screen().pushKey(kbEsc);
  int idleCalls = 0;
  const IdleProc idle = [&] { ++idleCalls; };
  EXPECT_EQ(getKey(idle), kbEsc);
  // The click ahead of Esc is neither a key nor read as a mouse event, so getKey idles once before
  // it gets the key.
  EXPECT_EQ(idleCalls, 1);
  screen().movePointer(5, 5);
  EXPECT_FALSE(mouseInRect(1, 1, 80, 25));
  EXPECT_FALSE(mouseInUse());
  mousePointer(false);
  EXPECT_TRUE(screen().pointerVisible());  // nothing to hide
}

TEST_F(InputTest, IdleRunsWhileNothingWaits) {
  int idleCalls = 0;
  // The idle procedure supplies the key itself, which the next pass of getKey's loop finds. Enter,
  // already waiting, is returned without idling.
  const IdleProc idle = [&] {
    ++idleCalls;
    screen().pushKey(kbTab);
  };
  screen().pushKey(kbEnter);
  EXPECT_EQ(getKey(idle), kbEnter);
  EXPECT_EQ(idleCalls, 0);
  EXPECT_EQ(getKey(idle), kbTab);
  EXPECT_EQ(idleCalls, 1);
}

TEST_F(InputTest, InitIdleGivesTheIdleThatDoesNothing) {
  int calls = 0;
  IdleProc idle = [&] { ++calls; };
  initIdle(idle);
  // Calling an empty std::function would throw, so this is checked before the call.
  ASSERT_TRUE(idle);
  idle();
  EXPECT_EQ(calls, 0);
}

TEST_F(InputTest, PointerIsHiddenWhileWritingAndShownAgain) {
  {
    HiddenPointer hidden;
    EXPECT_FALSE(screen().pointerVisible());
    {
      HiddenPointer nested;
    }
    // The end of the nested guard must not show the pointer while the outer one still exists; the
    // inner braces time that destructor.
    EXPECT_FALSE(screen().pointerVisible());
  }
  EXPECT_TRUE(screen().pointerVisible());
}

TEST_F(InputTest, BeepAndChirpRingTheBell) {
  beep();
  chirp();
  EXPECT_EQ(screen().bellCount(), 2);
}

}  // namespace
}  // namespace ledgra
