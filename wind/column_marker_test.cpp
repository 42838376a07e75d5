// The column marker as the shell runs it: a 73-column view at (3, 10) over
// a sample line, marked with Enter and the mouse, moved with the arrows,
// Home and End, and ended by marks, a next-line request or a cancel.
#include "wind/column_marker.h"

#include <optional>

#include "wind/screen.h"
#include "wind/toolkit_fixture.h"

namespace ledgra {
namespace {

using Keys = std::vector<KeyCode>;

// Hides ledgra::repeated inside this namespace, so the frame strings further down name that one in
// full.
Keys repeated(KeyCode key, int times) { return Keys(static_cast<size_t>(times), key); }

Keys operator+(Keys keys, const Keys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// Neighbouring columns hold different symbols, so a view over them that is one column off does not
// compare equal. The 62 symbols start over at column 63.
std::string patternLine(int length) {
  static const std::string kSymbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string line;
  for (int c = 0; c < length; ++c) line += kSymbols[static_cast<size_t>(c) % kSymbols.size()];
  return line;
}

// Columns `first` .. first + 72 of a line, blank past its end.
std::string columns(const std::string& line, int first) {
  std::string shown = static_cast<size_t>(first - 1) < line.size() ? line.substr(static_cast<size_t>(first - 1), 73) : "";
  shown.resize(73, ' ');
  return shown;
}

std::string three(int n) {
  std::string text = std::to_string(n);
  // n must have at most three digits, or the unsigned subtraction wraps to a huge count; columns
  // stop at 255, so they fit.
  return std::string(3 - text.size(), ' ') + text;
}

// The top frame's status: both marks and the cursor column.
std::string status(int start, int end, int col) {
  // Exactly 20 cells for numbers up to 999, the width script reads back; the last blank is where
  // the underscore of a three-digit number being typed would stand.
  return "S " + three(start) + " E " + three(end) + " Col " + three(col) + " ";
}

// What the marker showed at a moment of its run.
struct Shown {
  std::string status;
  std::string columns;
  // A screen column: 4 + the line's column, so 5 for column 1, and 77 from column 73 on.
  int cursorCol = 0;
  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
  return out << "[" << shown.status << "] cursor " << shown.cursorCol << " [" << shown.columns << "]";
}

// What a run hands back. A press sets marks without moving the cursor, so current can differ from
// end: presses on columns 10 and 16 give 1, 10, 16.
struct Outcome {
  int current = 0;
  int start = 0;
  int end = 0;
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
  return out << "current " << outcome.current << ", marks " << outcome.start << ".." << outcome.end;
}

// Queues a whole run before it starts, because runMarker does not return until a key or a press
// ends it. The box is gone by then, so what it showed has to be caught by an action queued among
// the keys.
class ColumnMarkerTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    resetMarker();
  }

  void resetMarker() {
    marker_.emplace(3, 10, 73);
    marker_->setFrameStyle(8);
  }

  // One run over `line` as the shell makes it.
  Outcome run(const std::string& line) {
    marker_->addTopic(line);
    marker_->setCurrent(1);
    Outcome outcome;
    outcome.current = marker_->runMarker(outcome.start, outcome.end);
    return outcome;
  }

  // Queues the keys, then a look at the marker, then `endKey` (none when the
  // keys end the run themselves).
  void script(const Keys& keys, KeyCode endKey) {
    for (const KeyCode key : keys) screen().pushKey(key);
    // A look queued behind a key that ends the run would stay in the queue, so such cases expect
    // an empty Shown.
    if (endKey == kbNone) return;
    screen().pushAction([this] {
      // The status starts right of the corner at x + 1 = 4, the line at x + 2 = 5 on the row below
      // the frame.
      shown_ = {screen().utf8Text(4, 10, 20), screen().utf8Text(5, 11, 73), screen().cursor().col};
    });
    screen().pushKey(endKey);
  }

  std::optional<ColumnMarker> marker_;  // made once the console is there
  Shown shown_;
};

// Rights are counted from column 1, so four of them lead to column 5. An Enter there sets both
// marks to 5, three more Rights pull the end to 8, and the second Enter returns 8 with marks 5 to
// 8.
TEST_F(ColumnMarkerTest, KeysMoveTheCursorAndSetTheMarks) {
  // Longer than the 73 shown, so End has to slide the view to 100 - 73 + 1 = column 28.
  const std::string line = patternLine(100);
  // Longer than kMaxColumn, so the column limit and not the line's length stops End; the view then
  // starts at 255 - 73 + 1 = 183.
  const std::string longLine = patternLine(5000);
  struct Case {
    const char* name;
    std::string line;
    Keys keys;
    KeyCode endKey;
    // A cancel still hands out the marks as they stand, such as 0, 5, 8.
    Outcome outcome;
    Shown shown;  // just before endKey
  } const cases[] = {
      {"no marks at the start", "abc", {}, kbEsc, {0, 0, 0}, {status(0, 0, 1), columns("abc", 1), 5}},
      {"Enter, Right three times, Enter", line, repeated(kbRight, 4) + Keys{kbEnter} + repeated(kbRight, 3) + Keys{kbEnter},
       kbNone, {8, 5, 8}, {}},
      {"the end follows the cursor once the start is set", line,
       repeated(kbRight, 4) + Keys{kbEnter} + repeated(kbRight, 3), kbEsc, {0, 5, 8}, {status(5, 8, 8), columns(line, 1), 12}},
      {"Enter, Left twice, Enter clears the marks", line,
       repeated(kbRight, 9) + Keys{kbEnter, kbLeft, kbLeft, kbEnter}, kbEsc, {0, 0, 0},
       {status(0, 0, 8), columns(line, 1), 12}},
      {"after the marks are cleared Enter sets a new start", line,
       repeated(kbRight, 9) + Keys{kbEnter, kbLeft, kbLeft, kbEnter, kbEnter}, kbEsc, {0, 8, 8},
       {status(8, 8, 8), columns(line, 1), 12}},
      {"Right from column 73 shows columns 2 to 74", line, repeated(kbRight, 73), kbEsc, {0, 0, 0},
       {status(0, 0, 74), columns(line, 2), 77}},
      {"End shows columns 28 to 100", line, {kbEnd}, kbEsc, {0, 0, 0}, {status(0, 0, 100), columns(line, 28), 77}},
      {"Left from the end slides back one column", line, {kbEnd, kbLeft}, kbEsc, {0, 0, 0},
       {status(0, 0, 99), columns(line, 27), 77}},
      {"Home after End", line, {kbEnd, kbHome}, kbEsc, {0, 0, 0}, {status(0, 0, 1), columns(line, 1), 5}},
      {"End on a short line", "abc", {kbEnd, kbEnter, kbEnter}, kbNone, {3, 3, 3}, {}},
      {"End on an empty line stays on column 1", "", {kbEnd, kbEnter, kbEnter}, kbNone, {1, 1, 1}, {}},
      {"Right at column 255 does nothing", line, repeated(kbRight, 255), kbEsc, {0, 0, 0},
       {status(0, 0, 255), columns(line, 183), 77}},
      {"marks on column 255", line, repeated(kbRight, 255) + Keys{kbEnter, kbEnter}, kbNone, {255, 255, 255}, {}},
      {"End on a 5,000-character line stops at column 255", longLine, {kbEnd}, kbEsc, {0, 0, 0},
       {status(0, 0, 255), columns(longLine, 183), 77}},
      {"marks up to column 255 of a long line", longLine, Keys{kbEnter, kbEnd, kbRight, kbEnter}, kbNone,
       {255, 1, 255}, {}},
      {"Left at column 1 does nothing", line, {kbLeft, kbEnter, kbEnter}, kbNone, {1, 1, 1}, {}},
      {"Up and PgUp are ignored", line, {kbUp, kbPgUp, kbRight, kbEnter, kbEnter}, kbNone, {2, 2, 2}, {}},
      {"Down asks for the next line and keeps the marks", line, repeated(kbRight, 4) + Keys{kbEnter, kbDown}, kbNone,
       {ColumnMarker::kNextLine, 5, 5}, {}},
      {"PgDn asks for the next line", line, {kbPgDn}, kbNone, {ColumnMarker::kNextLine, 0, 0}, {}},
      {"the right button cancels", line, {kbEnter, kbRightButton}, kbNone, {ColumnMarker::kCancelled, 1, 1}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    useConsole(3, false);
    resetMarker();
    // Cases without a look compare with an empty Shown, so nothing may be left from the case
    // before.
    shown_ = {};
    script(c.keys, c.endKey);
    EXPECT_EQ(run(c.line), c.outcome);
    EXPECT_EQ(shown_, c.shown);
    EXPECT_EQ(screen().scriptLeft(), 0u);
  }
}

Keys digits(const std::string& text) {
  Keys keys;
  for (const char ch : text) keys.push_back(keyWordForChar(ch));
  return keys;
}

// A jump past column 73 puts the column on the last cell: 144 shows 72 to 144. A jump back to 9
// shows 1 to 73 again, with the cursor at 4 + 9 = 13.
TEST_F(ColumnMarkerTest, ATypedColumnNumberAndEnterMoveTheCursorThere) {
  const std::string line = patternLine(255);
  struct Case {
    const char* name;
    Keys keys;
    KeyCode endKey;
    Outcome outcome;
    Shown shown;  // just before endKey
  } const cases[] = {
      // Down ends these runs: Esc would drop the number only.
      {"the number shows while typed", digits("14"), kbDown, {ColumnMarker::kNextLine, 0, 0},
       {"S   0 E   0 Col 14_ ", columns(line, 1), 5}},
      {"Enter jumps to it", digits("144") + Keys{kbEnter}, kbEsc, {0, 0, 0},
       {status(0, 0, 144), columns(line, 72), 77}},
      {"and back to a shown column", digits("144") + Keys{kbEnter} + digits("9") + Keys{kbEnter}, kbEsc, {0, 0, 0},
       {status(0, 0, 9), columns(line, 1), 13}},
      {"it stops at 255", digits("300") + Keys{kbEnter}, kbEsc, {0, 0, 0}, {status(0, 0, 255), columns(line, 183), 77}},
      {"a fourth digit is not taken", digits("1234"), kbDown, {ColumnMarker::kNextLine, 0, 0},
       {"S   0 E   0 Col 123_", columns(line, 1), 5}},
      {"0 goes nowhere", digits("0") + Keys{kbEnter}, kbEsc, {0, 0, 0}, {status(0, 0, 1), columns(line, 1), 5}},
      {"Backspace takes a digit back", digits("58") + Keys{kbBackspace} + digits("7") + Keys{kbEnter}, kbEsc,
       {0, 0, 0}, {status(0, 0, 57), columns(line, 1), 61}},
      {"Esc drops the number only", digits("12") + Keys{kbEsc}, kbEsc, {0, 0, 0}, {status(0, 0, 1), columns(line, 1), 5}},
      {"another key drops it and does its work", digits("12") + Keys{kbRight}, kbEsc, {0, 0, 0},
       {status(0, 0, 2), columns(line, 1), 6}},
      {"marks at typed columns", digits("20") + Keys{kbEnter, kbEnter} + digits("25") + Keys{kbEnter, kbEnter}, kbNone,
       {25, 20, 25}, {}},
      {"the end follows a jump", digits("20") + Keys{kbEnter, kbEnter} + digits("30") + Keys{kbEnter}, kbEsc,
       {0, 20, 30}, {status(20, 30, 30), columns(line, 1), 34}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a new marker, marks from the case before would turn the first Enter into an end.
    resetMarker();
    shown_ = {};
    script(c.keys, c.endKey);
    EXPECT_EQ(run(line), c.outcome);
    EXPECT_EQ(shown_, c.shown);
    EXPECT_EQ(screen().scriptLeft(), 0u);
  }
}

TEST_F(ColumnMarkerTest, ATitleNamesTheFileOnTheTopFrame) {
  std::string top;
  marker_->setTitle("input B");
  screen().pushAction([&] { top = screen().utf8Text(3, 10, 77); });
  screen().pushKey(kbEsc);
  run("sample");
  // The box is 77 cells wide and the title with its blanks 9, which leaves 34 on each side:
  // corner, 20 of status and 13 of frame on the left, 33 and the corner on the right.
  EXPECT_EQ(top, "╓" + status(0, 0, 1) + ledgra::repeated("─", 13) + " input B " + ledgra::repeated("─", 33) + "╖");
}

// A press on screen column c marks c - 4 while the view starts at column 1, so 14 and 20 give 10
// and 16. After 79 Rights the view starts at 8, so the cells 5 and 77 are columns 8 and 80.
TEST_F(ColumnMarkerTest, PressesMarkTheColumnUnderThePointer) {
  const std::string line = patternLine(100);
  struct Press {
    int col;
    int row;
  };
  struct Case {
    const char* name;
    Keys keys;
    std::vector<Press> presses;
    Outcome outcome;
  } const cases[] = {
      {"a press sets the start and one right of it finishes", {}, {{14, 11}, {20, 11}}, {1, 10, 16}},
      {"a second press on the start finishes", {}, {{14, 11}, {14, 11}}, {1, 10, 10}},
      {"a press left of the start clears the marks", {}, {{20, 11}, {14, 11}}, {0, 0, 0}},
      {"presses in a slid view count from its first column", repeated(kbRight, 79), {{5, 11}, {77, 11}},
       {80, 8, 80}},
      {"presses off the shown columns do nothing", {}, {{4, 11}, {78, 11}, {20, 10}, {20, 12}}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    useConsole(3, true);
    resetMarker();
    for (const KeyCode key : c.keys) screen().pushKey(key);
    for (const Press& press : c.presses) screen().pushLeftClick(press.col, press.row);
    if (c.outcome.current == 0) screen().pushKey(kbEsc);
    EXPECT_EQ(run(line), c.outcome);
    EXPECT_EQ(screen().scriptLeft(), 0u);
  }
}

TEST_F(ColumnMarkerTest, StartSetOnOneSampleLineIsFinishedOnTheNext) {
  screen().pushKeys({kbRight, kbRight, kbEnter, kbDown});
  EXPECT_EQ(run("first line"), (Outcome{ColumnMarker::kNextLine, 3, 3}));
  EXPECT_EQ(marker_->topicCount(), 0) << "the line is dropped after each run";
  // The second Enter is passed as endKey so that the look sees the end already on 7 before it is
  // taken.
  script(repeated(kbRight, 6), kbEnter);
  EXPECT_EQ(run("second sample line"), (Outcome{7, 3, 7}));
  EXPECT_EQ(shown_, (Shown{status(3, 7, 7), columns("second sample line", 1), 11}));
  // Dots are the background behind both boxes; all 25 rows must have them back, the shadow cells
  // included.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(screen().utf8Row(row), std::string(80, '.')) << row;
}

TEST_F(ColumnMarkerTest, DrawsAShadowedBoxWithTheStatusOnItsTopFrame) {
  std::vector<std::string> box;
  std::vector<uint8_t> attrs;
  screen().pushAction([&] {
    // One column more than the box on either side and one row below, to take in the shadow in
    // column 2 and row 13.
    box = screen().utf8Region(2, 10, 80, 13);
    // The four cells are the status, the line's first character, the frame's corner and the shadow
    // left of the box.
    attrs = {screen().attrAt(4, 10), screen().attrAt(5, 11), screen().attrAt(3, 10), screen().attrAt(2, 11)};
  });
  screen().pushKey(kbEsc);
  run("sample");
  const ColorSet& colors = marker_->colors();
  ASSERT_EQ(box.size(), 4u);
  EXPECT_EQ(box[0], "." "╓" + status(0, 0, 1) + ledgra::repeated("─", 55) + "╖" ".");
  EXPECT_EQ(box[1], " ║ sample" + std::string(67, ' ') + " ║.");
  EXPECT_EQ(box[2], " ╙" + ledgra::repeated("─", 75) + "╜.");
  EXPECT_EQ(box[3], std::string(76, ' ') + "...");
  EXPECT_EQ(attrs, (std::vector<uint8_t>{makeAttr(colors.highlightFg, colors.highlightBg),
                                         makeAttr(colors.textFg, colors.textBg), makeAttr(colors.textFg, colors.textBg),
                                         makeAttr(kShadowColor, 0)}));
}

}  // namespace
}  // namespace ledgra
