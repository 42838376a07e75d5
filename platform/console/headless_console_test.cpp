/*
 * Tests the console slot and the scripted console that other tests can run programs on. The script
 * tests push keys, presses and actions, then read them back to show that only the front item is
 * offered and that an exhausted script throws. The screen tests write cells straight into the
 * video memory and compare the text, attributes and UTF-8 read from it.
 */
#include "platform/console/headless_console.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

TEST(ConsoleSlot, FailsLoudlyWithoutAConsole) {
  // Empties the slot first, so the test does not depend on what ran before it.
  releaseConsole();
  EXPECT_FALSE(hasConsole());
  EXPECT_THROW(console(), std::logic_error);
  installConsole(std::make_unique<HeadlessConsole>());
  EXPECT_TRUE(hasConsole());
  EXPECT_EQ(console().videoMode(), 3);
  EXPECT_NE(releaseConsole(), nullptr);
  EXPECT_THROW(console(), std::logic_error);
}

TEST(HeadlessConsole, ScriptKeepsKeysAndPressesInOrder) {
  HeadlessConsole headless;
  headless.pushKey(0x011B);
  headless.pushLeftClick(7, 3);
  headless.pushText("a");

  EXPECT_TRUE(headless.keyWaiting());
  // The press is queued behind Esc, so it does not show until Esc has been read.
  EXPECT_FALSE(headless.mouseEventWaiting());
  EXPECT_EQ(headless.readKey(), 0x011B);

  EXPECT_FALSE(headless.keyWaiting());
  ASSERT_TRUE(headless.mouseEventWaiting());
  const MouseEvent press = headless.readMouseEvent();
  EXPECT_EQ(press.key, 0xEF00);
  EXPECT_EQ(press.col, 7);
  EXPECT_EQ(press.row, 3);
  int col = 0, row = 0;
  headless.mousePosition(col, row);
  EXPECT_EQ(col, 7);
  EXPECT_EQ(row, 3);

  // The key word of 'a': scan code 0x1E in the high byte, character 0x61 in the low one.
  EXPECT_EQ(headless.readKey(), 0x1E61);
  EXPECT_THROW(headless.idleWait(), ScriptExhausted);
  EXPECT_THROW(headless.readKey(), ScriptExhausted);
}

TEST(HeadlessConsole, ActionsRunWhenTheProgramReachesThem) {
  HeadlessConsole headless;
  std::vector<std::string> seen;
  headless.pushKey(0x1C0D);
  headless.pushAction([&] { seen.push_back("after Enter"); });
  // Pushes from inside an action, which works because the action has already left the queue when
  // it runs.
  headless.pushAction([&] { headless.pushKey(0x011B); });
  EXPECT_TRUE(headless.keyWaiting());
  // Asking for a key ran no action, since Enter is still in front of both.
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(headless.readKey(), 0x1C0D);
  // This call runs both actions in turn; the second one pushes the Esc that is then reported as
  // waiting.
  EXPECT_TRUE(headless.keyWaiting());
  EXPECT_EQ(seen, std::vector<std::string>{"after Enter"});
  EXPECT_EQ(headless.readKey(), 0x011B);
  EXPECT_EQ(headless.scriptLeft(), 0u);
}

TEST(HeadlessConsole, PressesWithoutAMouseAreDropped) {
  HeadlessConsole headless(3, false);
  headless.pushRightClick(1, 1);
  headless.pushKey(0x1C0D);
  EXPECT_FALSE(headless.mouseEventWaiting());
  // The undeliverable press still blocks the Enter behind it until idleWait() drops it.
  EXPECT_FALSE(headless.keyWaiting());
  headless.idleWait();
  EXPECT_TRUE(headless.keyWaiting());
}

TEST(HeadlessConsole, KeyWordsOfCharacters) {
  const std::pair<char, uint16_t> cases[] = {
      {'a', 0x1E61}, {'A', 0x1E41}, {'1', 0x0231}, {'!', 0x0221}, {'.', 0x342E},
      {'-', 0x0C2D}, {' ', 0x3920}, {'\r', 0x1C0D}, {'\x1b', 0x011B}, {'\b', 0x0E08},
  };
  for (const auto& [ch, key] : cases) EXPECT_EQ(keyWordForChar(ch), key) << ch;
}

// The screen read as it looks: box characters, shades and the control
// bytes' pictures as their glyphs in UTF-8, cell for cell.
TEST(HeadlessConsole, ScreenReadsBackAsItsGlyphs) {
  HeadlessConsole headless;
  headless.fillScreen(0xB0, 0x07);
  const std::string frame = "\xD6\xC4 Op \xC4\xB7";
  // The frame's 8 bytes land in columns 3 to 10 of row 4, leaving two shade cells before it and 70
  // after it.
  for (size_t i = 0; i < frame.size(); ++i)
    headless.video().at(static_cast<int>(i) + 3, 4) = Cell{static_cast<uint8_t>(frame[i]), 0x07};
  headless.video().at(1, 5) = Cell{0x1E, 0x07};
  headless.video().at(2, 5) = Cell{0x00, 0x07};
  headless.video().at(3, 5) = Cell{0x82, 0x07};

  EXPECT_EQ(headless.utf8Text(3, 4, 8), "╓─ Op ─╖");
  EXPECT_EQ(headless.utf8Region(1, 4, 4, 5), (std::vector<std::string>{"░░╓─", "▲ é░"}));
  EXPECT_EQ(headless.utf8Row(4), "░░╓─ Op ─╖" + repeated("░", 70));
  // Five cells are four 3-byte glyphs and a space, so a count by bytes would give a different
  // text.
  EXPECT_EQ(firstCells(headless.utf8Row(4), 5), "░░╓─ ");
  // Asking for more cells than the text has returns the whole text.
  EXPECT_EQ(firstCells("ab", 5), "ab");
}

TEST(HeadlessConsole, ScreenAndServicesReadBack) {
  HeadlessConsole headless(7, true);
  headless.fillScreen('.', 0x07);
  // The last column of a row, where an index off by one would land in row 3.
  headless.video().at(80, 2) = Cell{0xC4, 0x1F};
  EXPECT_EQ(headless.rowText(2), std::string(79, '.') + "\xC4");
  EXPECT_EQ(headless.attrAt(80, 2), 0x1F);
  EXPECT_EQ(headless.region(79, 1, 80, 2), (std::vector<std::string>{"..", ".\xC4"}));

  headless.delay(3);
  headless.bell();
  headless.delay(5000);
  headless.shutdown();
  EXPECT_EQ(headless.videoMode(), 7);
  EXPECT_EQ(headless.totalDelay(), 5003);
  EXPECT_EQ(headless.bellCount(), 1);
  EXPECT_EQ(headless.log(), (std::vector<std::string>{"delay 3", "bell", "delay 5000", "shutdown"}));
}

}  // namespace
}  // namespace ledgra
