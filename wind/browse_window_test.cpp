// The browse window driven by scripted keys in a full-screen window like
// the viewer's: caret moves, paging, the sideways view, word moves, the
// status line, and which moves slide cells instead of redrawing.
#include "wind/browse_window.h"

#include <optional>

#include "wind/screen.h"
#include "wind/toolkit_fixture.h"

namespace ledgra {
namespace {

using Keys = std::vector<KeyCode>;

Keys repeated(KeyCode key, int times) { return Keys(static_cast<size_t>(times), key); }

// Joins key scripts. A bare braced list cannot be an operand of +, so the cases write Keys{...}
// beside repeated(...).
Keys operator+(Keys keys, const Keys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// Each line names its own number, so a row shown in the wrong place is noticed; a count of 0 gives
// the empty window.
std::vector<std::string> numberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// A line whose column c holds one of 62 letters and digits, so that any
// shown part of it tells where it was cut.
std::string patternLine(int length) {
  static const std::string kSymbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string line;
  // Column 1 is A, column 25 is Y, and column 63 starts over with A.
  for (int c = 0; c < length; ++c) line += kSymbols[static_cast<size_t>(c) % kSymbols.size()];
  return line;
}

// A cell of the text area given a character and colour no drawing uses, so
// that it shows whether the cells were slid, left alone or drawn over.
constexpr Cell kMarkCell{'#', 0x4E};
// Far enough from the edges of the text area that a slide by one row or column keeps the mark
// inside it.
constexpr int kMarkCol = 70;
constexpr int kMarkRow = 12;

// The defaulted comparison also supplies !=, which the tests use to see whether the mark survived.
struct Place {
  int col = 0;
  int row = 0;
  bool operator==(const Place&) const = default;
};
// Screen columns and rows count from 1, so no real cell can have this place.
constexpr Place kDrawnOver{0, 0};

// Lets a failed expectation print the place in readable form.
std::ostream& operator<<(std::ostream& out, const Place& place) {
  return out << "(" << place.col << ", " << place.row << ")";
}

class BrowseWindowTest : public ToolkitTest {
 protected:
  // The viewer's window: 23 text rows of 76 columns over the whole screen.
  void openWindow(const std::vector<std::string>& lines, std::string_view status = "") {
    lines_ = lines;
    // The window cuts its topics to the same length, so the expected rows are built from what it
    // really holds.
    for (auto& line : lines_) line = line.substr(0, Window::kMaxTopicLength);
    // Replaces the window of the previous case. The text area is columns 3 to 78 on rows 2 to 24,
    // and the status goes on row 25.
    window_.emplace(1, 1, 23, 80);
    for (const auto& line : lines_) window_->addTopic(line);
    // Lines longer than 76 characters have widened the window by now; the width goes back before
    // anything is drawn.
    window_->setWidth(window_->widthLimit());
    window_->setStatusText(status);
    window_->open();
  }

  // Runs `setup`, marks a cell, runs `keys`, then Esc ends the loop.
  void browse(const Keys& setup, const Keys& keys) {
    for (const KeyCode key : setup) screen().pushKey(key);
    // Queued between the two scripts, so redraws caused by `setup` cannot wipe the mark and only
    // `keys` can slide or cover it.
    screen().pushAction([this] { screen().video().at(kMarkCol, kMarkRow) = kMarkCell; });
    for (const KeyCode key : keys) screen().pushKey(key);
    screen().pushKey(kbEsc);
    // A failed assertion leaves only this helper; the calling test goes on with its own checks.
    ASSERT_EQ(window_->browse(), kbEsc);
  }

  // Where the marked cell is now, kDrawnOver when it is gone.
  Place markedCell() {
    // Only the text area is searched, not the frame or the status row.
    for (int row = 2; row <= 24; ++row) {
      for (int col = 3; col <= 78; ++col) {
        if (screen().video().at(col, row) == kMarkCell) return {col, row};
      }
    }
    return kDrawnOver;
  }

  // The text rows as the window should show them: lines from `top`, each
  // from line column `first`, padded to the 76 columns; blank past the end.
  std::vector<std::string> expectedRows(int top, int first) const {
    std::vector<std::string> rows;
    for (int i = 0; i < 23; ++i) {
      const size_t line = static_cast<size_t>(top + i - 1);
      std::string shown;
      if (line < lines_.size() && static_cast<size_t>(first - 1) < lines_[line].size())
        shown = lines_[line].substr(static_cast<size_t>(first - 1), 76);
      shown.resize(76, ' ');
      rows.push_back(shown);
    }
    return rows;
  }

  std::vector<std::string> shownRows() { return screen().region(3, 2, 78, 24); }

  std::string statusRow() { return screen().text(5, 25, 40); }

  // Built by openWindow, so a test must call that before it touches the window.
  std::optional<BrowseWindow> window_;  // made once the console is there
  std::vector<std::string> lines_;
};

TEST_F(BrowseWindowTest, LineMovesPageAndSlideRowsOnlyWhereTheyMust) {
  struct Case {
    const char* name;
    int lineCount;
    Keys setup;
    Keys keys;
    int lineNo;
    int caretRow;
    int top;
    Place mark;
  } const cases[] = {
      {"Up on the first line", 50, {}, {kbUp}, 1, 2, 1, {kMarkCol, kMarkRow}},
      {"Down inside the page", 50, {}, {kbDown}, 2, 3, 1, {kMarkCol, kMarkRow}},
      {"Down on the last line", 50, {kbCtrlPgDn}, {kbDown}, 50, 2, 50, {kMarkCol, kMarkRow}},
      {"Down on the bottom row slides the rows up", 50, repeated(kbDown, 22), {kbDown}, 24, 24, 2,
       {kMarkCol, kMarkRow - 1}},
      {"Up on the top row slides the rows down", 50, repeated(kbDown, 23) + repeated(kbUp, 22), {kbUp}, 1, 2, 1,
       {kMarkCol, kMarkRow + 1}},
      {"PgDn on row 5 moves the caret to the bottom row", 50, repeated(kbDown, 4), {kbPgDn}, 23, 24, 1,
       {kMarkCol, kMarkRow}},
      {"a second PgDn shows the next 23 lines", 50, repeated(kbDown, 4) + Keys{kbPgDn}, {kbPgDn}, 46, 24, 24,
       kDrawnOver},
      {"a second PgDn stops on the last line", 30, repeated(kbDown, 4) + Keys{kbPgDn}, {kbPgDn}, 30, 8, 24,
       kDrawnOver},
      {"PgDn in a file shorter than the page", 10, {}, {kbPgDn}, 10, 11, 1, {kMarkCol, kMarkRow}},
      {"PgDn on the last line", 10, {kbPgDn}, {kbPgDn}, 10, 11, 1, {kMarkCol, kMarkRow}},
      {"PgUp below the top row", 50, repeated(kbDown, 5), {kbPgUp}, 1, 2, 1, {kMarkCol, kMarkRow}},
      {"PgUp on the top row pages back", 50, Keys{kbPgDn, kbPgDn} + repeated(kbUp, 22), {kbPgUp}, 1, 2, 1,
       kDrawnOver},
      {"PgUp on the top row of a later page", 80, Keys{kbPgDn, kbPgDn, kbPgDn} + repeated(kbUp, 22), {kbPgUp}, 24,
       2, 24, kDrawnOver},
      {"PgUp on line 1", 50, {}, {kbPgUp}, 1, 2, 1, {kMarkCol, kMarkRow}},
      {"Ctrl+PgDn keeps the caret's row", 50, repeated(kbDown, 3), {kbCtrlPgDn}, 50, 5, 47, kDrawnOver},
      {"Ctrl+PgUp", 50, Keys{kbPgDn, kbPgDn, kbDown}, {kbCtrlPgUp}, 1, 2, 1, kDrawnOver},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes before openWindow, which draws on the console at once.
    useConsole(3, false);
    openWindow(numberedLines(c.lineCount));
    browse(c.setup, c.keys);
    EXPECT_EQ(window_->lineNo(), c.lineNo);
    EXPECT_EQ(window_->caretRow(), c.caretRow);
    EXPECT_EQ(markedCell(), c.mark);
    // The marked cell aside, the text area shows the page from `top`.
    if (c.mark != kDrawnOver) screen().video().at(c.mark.col, c.mark.row) = Cell{};
    auto expected = expectedRows(c.top, 1);
    // The mark was just replaced by an empty cell, which reads as a blank. Rows start at 2 and
    // columns at 3, so a mark at (70, 11) is character 67 of row 9, both counted from 0.
    if (c.mark != kDrawnOver) expected[static_cast<size_t>(c.mark.row - 2)][static_cast<size_t>(c.mark.col - 3)] = ' ';
    EXPECT_EQ(shownRows(), expected);
    EXPECT_EQ(screen().cursor().row, c.caretRow) << "the cursor stands on the caret";
  }
}

TEST_F(BrowseWindowTest, ColumnMovesShowTheLineFromTheRightColumn) {
  std::vector<std::string> lines{patternLine(100), "", patternLine(300)};
  for (int i = 4; i <= 40; ++i) lines.push_back(patternLine(60 + i));
  struct Case {
    const char* name;
    Keys setup;
    Keys keys;
    int lineNo;
    int colNo;
    int caretCol;
    int firstShown;
    Place mark;
  } const cases[] = {
      {"End on a 100-character line shows columns 25 to 100", {}, {kbEnd}, 1, 100, 78, 25, kDrawnOver},
      {"Home after End shows columns 1 to 76", {kbEnd}, {kbHome}, 1, 1, 3, 1, kDrawnOver},
      {"End on an empty line stays on column 1", {kbDown}, {kbEnd}, 2, 1, 3, 1, kDrawnOver},
      {"End on a 300-character line stops at column 255", repeated(kbDown, 2), {kbEnd}, 3, 255, 78, 180, kDrawnOver},
      {"Right inside the view", {}, {kbRight}, 1, 2, 4, 1, {kMarkCol, kMarkRow}},
      {"Right past the right edge slides the columns left", repeated(kbRight, 75), {kbRight}, 1, 77, 78, 2,
       {kMarkCol - 1, kMarkRow}},
      {"Left past the left edge slides the columns right", Keys{kbEnd} + repeated(kbLeft, 75), {kbLeft}, 1, 24, 3,
       24, {kMarkCol + 1, kMarkRow}},
      {"Left on column 1", {}, {kbLeft}, 1, 1, 3, 1, {kMarkCol, kMarkRow}},
      {"Right stops at column 255, past every line's end", repeated(kbRight, 254), {kbRight}, 1, 255, 78, 180,
       {kMarkCol, kMarkRow}},
      {"Down keeps a view slid by single steps", Keys{kbEnd} + repeated(kbLeft, 10), {kbDown}, 2, 90, 68, 25,
       {kMarkCol, kMarkRow}},
      {"a page keeps a view slid by single steps", Keys{kbEnd} + repeated(kbLeft, 10) + repeated(kbDown, 22),
       {kbPgDn}, 40, 90, 68, 25, kDrawnOver},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    useConsole(3, false);
    openWindow(lines);
    browse(c.setup, c.keys);
    EXPECT_EQ(window_->lineNo(), c.lineNo);
    EXPECT_EQ(window_->colNo(), c.colNo);
    EXPECT_EQ(window_->caretCol(), c.caretCol);
    EXPECT_EQ(markedCell(), c.mark);
    if (c.mark != kDrawnOver) screen().video().at(c.mark.col, c.mark.row) = Cell{};
    // The top line is worked out from the window's own line and row, so these cases test the
    // sideways view and leave the choice of row to the line moves above.
    const int top = window_->lineNo() - (window_->caretRow() - 2);
    auto expected = expectedRows(top, c.firstShown);
    if (c.mark != kDrawnOver) expected[static_cast<size_t>(c.mark.row - 2)][static_cast<size_t>(c.mark.col - 3)] = ' ';
    EXPECT_EQ(shownRows(), expected);
    EXPECT_EQ(screen().cursor().col, c.caretCol) << "the cursor stands on the caret";
  }
}

TEST_F(BrowseWindowTest, WordMovesStopOnTheFirstCharacterOfAWord) {
  // Covers words at column 1 and after blanks, an empty line, mixed punctuation, and a last line
  // with one letter and 254 blanks. On that one Ctrl+Right finds no further word, runs to column
  // 256 and is brought back to 255.
  const std::vector<std::string> lines{
      "hello world", "next", "", " abc", "first, second;  third", "  x", "a" + std::string(254, ' '),
  };
  // Ctrl+Left below " abc" starts at that line's column 4, scans back to the blank in column 1 and
  // steps on to 2.
  struct Case {
    const char* name;
    Keys setup;
    KeyCode key;
    int lineNo;
    int colNo;
  } const cases[] = {
      {"Ctrl+Left at column 1 goes to the last word of the line above", {kbDown}, kbCtrlLeft, 1, 7},
      {"Ctrl+Left at column 1 below a word that starts in column 2", repeated(kbDown, 4), kbCtrlLeft, 4, 2},
      {"Ctrl+Left at column 1 below an empty line", repeated(kbDown, 3), kbCtrlLeft, 3, 1},
      {"Ctrl+Left at column 1 of the first line", {}, kbCtrlLeft, 1, 1},
      {"Ctrl+Left from the end goes to the previous word", Keys{kbDown, kbDown, kbDown, kbDown, kbEnd}, kbCtrlLeft, 5,
       8},
      {"Ctrl+Left from the second word", Keys{kbDown, kbDown, kbDown, kbDown, kbRight, kbRight, kbRight, kbRight,
                                              kbRight, kbRight, kbRight},
       kbCtrlLeft, 5, 1},
      {"Ctrl+Left beyond the end of the line", Keys{kbEnd} + repeated(kbRight, 5), kbCtrlLeft, 1, 7},
      {"Ctrl+Left beyond the end of an empty line", Keys{kbDown, kbDown} + repeated(kbRight, 4), kbCtrlLeft, 3, 1},
      {"Ctrl+Right to the next word", {}, kbCtrlRight, 1, 7},
      {"Ctrl+Right from the last word goes to the next line", {kbCtrlRight}, kbCtrlRight, 2, 1},
      {"Ctrl+Right onto an empty line", {kbDown}, kbCtrlRight, 3, 1},
      {"Ctrl+Right from an empty line skips leading blanks", repeated(kbDown, 2), kbCtrlRight, 4, 2},
      {"Ctrl+Right over punctuation", repeated(kbDown, 4), kbCtrlRight, 5, 8},
      {"Ctrl+Right on a last line of trailing blanks stops at column 255", repeated(kbDown, 6), kbCtrlRight, 7, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    useConsole(3, false);
    openWindow(lines);
    browse(c.setup, {c.key});
    EXPECT_EQ(window_->lineNo(), c.lineNo);
    EXPECT_EQ(window_->colNo(), c.colNo);
    // Word moves end in a full redraw, so the view follows from the column alone: 255 gives 180
    // and screen column 78, while 7 gives 1 and screen column 9.
    const int first = c.colNo > 76 ? c.colNo - 75 : 1;
    EXPECT_EQ(window_->caretCol(), 2 + c.colNo - first + 1);
    EXPECT_EQ(shownRows(), expectedRows(window_->lineNo() - (window_->caretRow() - 2), first));
  }
}

TEST_F(BrowseWindowTest, StatusLineShowsLineAndColumnOnTheBottomFrame) {
  // One frame character is expected straight after each status, which shows that the text ends
  // there.
  const std::string frame(1, static_cast<char>(0xC4));
  struct Case {
    const char* name;
    int lineCount;
    std::string statusText;
    Keys keys;
    std::string shown;
  } const cases[] = {
      {"after open", 3, "", {}, " Ln    1 Col   1  " + frame},
      {"with a status text", 3, "FileName : a.txt", {}, " Ln    1 Col   1  FileName : a.txt" + frame},
      {"after moves", 3, "x", {kbDown, kbDown, kbRight}, " Ln    3 Col   2  x" + frame},
      {"a line number of five places widens it", 10001, "x", {kbCtrlPgDn}, " Ln 10001 Col   1  x" + frame},
      {"the frame returns where a longer status stood", 10001, "x", {kbCtrlPgDn, kbCtrlPgUp},
       " Ln    1 Col   1  x" + frame + frame},
      {"an empty window stays on line 1", 0, "x",
       {kbEnd, kbPgDn, kbCtrlPgDn, kbCtrlLeft, kbCtrlRight, kbDown, kbUp, kbPgUp, kbCtrlPgUp, kbHome},
       " Ln    1 Col   1  x" + frame},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    useConsole(3, false);
    openWindow(numberedLines(c.lineCount), c.statusText);
    browse({}, c.keys);
    EXPECT_EQ(screen().text(5, 25, static_cast<int>(c.shown.size())), c.shown);
    EXPECT_EQ(screen().attrAt(5, 25), makeAttr(window_->colors().frameFg, window_->colors().frameBg));
  }
}

TEST_F(BrowseWindowTest, LongStatusStopsBeforeTheFrameCorner) {
  openWindow(numberedLines(3), std::string(100, 's'));
  // The room is 76 - 1 = 75 characters, columns 5 to 79. Line and column take 18 of them, so 57 of
  // the 100 letters fit.
  EXPECT_EQ(screen().text(5, 25, 75), " Ln    1 Col   1  " + std::string(57, 's'));
  EXPECT_EQ(screen().charAt(80, 25), 0xBD) << "the corner stays";
}

TEST_F(BrowseWindowTest, OtherKeysGoToTheKeyHandlerWhichMayEndTheLoop) {
  openWindow(numberedLines(5));
  std::vector<KeyCode> handled;
  window_->setKeyHandler([&](KeyCode key) {
    handled.push_back(key);
    // The key is recorded before the answer, so the q that ends the loop is in the list too.
    return key == keyWordForChar('q');
  });
  screen().pushKeys({kbEnter, keyWordForChar('x'), kbDown, keyWordForChar('q')});
  EXPECT_EQ(window_->browse(), keyWordForChar('q'));
  // Down is missing because the window handles it itself.
  EXPECT_EQ(handled, (Keys{kbEnter, keyWordForChar('x'), keyWordForChar('q')}));

  screen().pushKeys({kbDown, kbRight});
  screen().pushRightClick(40, 12);
  EXPECT_EQ(window_->browse(), kbRightButton);
  EXPECT_EQ(window_->lineNo(), 3) << "the caret carries over from run to run";
  EXPECT_EQ(window_->colNo(), 2);
}

TEST_F(BrowseWindowTest, DefaultHandlerIgnoresOtherKeysAndCloseRestoresTheScreen) {
  openWindow(numberedLines(5));
  // Enter, q and Ins are not browse keys, so the loop has to outlast all three and end on Esc.
  screen().pushKeys({kbEnter, keyWordForChar('q'), kbIns, kbEsc});
  EXPECT_EQ(window_->browse(), kbEsc);
  window_->close();
  EXPECT_EQ(window_->topicCount(), 0);
  // Every row has to read as the dots that stood there before the window opened, the frame and
  // status rows included.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(screen().rowText(row), std::string(80, '.'));
}

}  // namespace
}  // namespace ledgra
