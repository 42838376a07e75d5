// Pick lists driven by scripted keys and presses: scrolling anchored at the
// bottom, paging, first characters, the mouse and its scroll arrows, and
// the Yes/No question.
#include "wind/pick_list.h"

#include "wind/pick_yes_no.h"
#include "wind/screen.h"
#include "wind/toolkit_fixture.h"

namespace ledgra {
namespace {

// September is the longest with 9 letters and sets the list's width. Several months share a first
// letter, which shows that a search takes the first of them.
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

// Where a list stands on screen: the topics on its rows, trimmed, and the
// row (1-based within the list) that is highlighted, 0 when none is.
struct ListView {
  std::vector<std::string> rows;
  int highlightedRow = 0;
  // Compares rows and highlight together, so one check covers both scrolling and highlighting.
  bool operator==(const ListView&) const = default;
};

// Lets a failed comparison print the rows instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ListView& view) {
  out << "highlight " << view.highlightedRow << ":";
  for (const auto& row : view.rows) out << " [" << row << "]";
  return out;
}

// The view of a 12-month list of 10 rows whose first shown topic is `first`.
ListView monthsFrom(int first, int highlightedRow) {
  // `first` may be 1 to 3; beyond that, ten rows would run past the twelve months.
  ListView view;
  for (int i = first; i < first + 10; ++i) view.rows.push_back(kMonths[i - 1]);
  view.highlightedRow = highlightedRow;
  return view;
}

class PickListTest : public ToolkitTest {
 protected:
  // The frame's top left corner. Topics start two columns further right, at column 12, and fill
  // rows 6 to 15.
  static constexpr int kX = 10;
  static constexpr int kY = 5;

  void SetUp() override {
    ToolkitTest::SetUp();
    resetList();
  }

  void resetList() {
    list_ = std::make_unique<PickList>(kX, kY, 10);
    for (const char* month : kMonths) list_->addTopic(month);
  }

  PickList& list() { return *list_; }

  // Once the queued keys are used up, the next wait for input throws ScriptExhausted. That is how
  // the tests stop a list that no key has ended.
  void script(const std::vector<KeyCode>& keys) {
    for (const KeyCode key : keys) screen().pushKey(key);
  }

  // Reads the list back from the screen and not from its fields. Each row must be wholly in one of
  // two known states, so a row left in other colours fails here.
  ListView view() {
    const PickList& shown = *list_;
    const uint8_t highlight = makeAttr(shown.colors().highlightFg, shown.colors().highlightBg);
    const uint8_t text = makeAttr(shown.colors().textFg, shown.colors().textBg);
    ListView result;
    for (int i = 1; i <= shown.rows(); ++i) {
      std::string row = screen().utf8Text(shown.x() + 2, shown.y() + i, shown.width());
      // On a blank row nothing is found and npos + 1 wraps to 0, so the whole text is erased.
      row.erase(row.find_last_not_of(' ') + 1);
      result.rows.push_back(row);
      const uint8_t attr = screen().attrAt(shown.x() + 2, shown.y() + i);
      if (attr == highlight) result.highlightedRow = i;
      EXPECT_TRUE(attr == highlight || attr == text) << "row " << i;
    }
    return result;
  }

 private:
  std::unique_ptr<PickList> list_;
};

TEST_F(PickListTest, KeysMoveAndScrollWithTheHighlightAnchoredAtTheBottom) {
  // Nine Downs reach topic 10 on the last row; the tenth is the first that has to scroll.
  const std::vector<KeyCode> tenDown(10, kbDown);
  auto after = [&](std::vector<KeyCode> keys, std::vector<KeyCode> more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
  };
  // Paging is worked out from the current topic: PgDn twice goes from 1 to 10 and then to 12, not
  // 20, with March on the first row. PgUp from topic 11 lands on 1.
  struct Case {
    const char* name;
    std::vector<KeyCode> keys;
    int current;
    ListView view;
  } const cases[] = {
      {"first drawn", {}, 1, monthsFrom(1, 1)},
      {"Up on the first topic", {kbUp}, 1, monthsFrom(1, 1)},
      {"Down from topic 10 scrolls one", tenDown, 11, monthsFrom(2, 10)},
      {"Up scrolls back to topic 10", after(tenDown, {kbUp}), 10, monthsFrom(1, 10)},
      {"Up within the first page", after(tenDown, {kbUp, kbUp}), 9, monthsFrom(1, 9)},
      {"Up from the last topic", after(tenDown, {kbDown, kbUp}), 11, monthsFrom(2, 10)},
      {"Down on the last topic", after(tenDown, {kbDown, kbDown}), 12, monthsFrom(3, 10)},
      {"PgUp from topic 11", after(tenDown, {kbPgUp}), 1, monthsFrom(1, 1)},
      {"PgDn on the first page", {kbDown, kbPgDn}, 10, monthsFrom(1, 10)},
      {"PgDn from topic 10", {kbPgDn, kbPgDn}, 12, monthsFrom(3, 10)},
      {"PgUp on the first page", {kbDown, kbPgUp}, 1, monthsFrom(1, 1)},
      {"End", {kbEnd}, 12, monthsFrom(3, 10)},
      {"Home after End", {kbEnd, kbHome}, 1, monthsFrom(1, 1)},
      {"other keys are ignored", {kbIns, kbTab, kbCtrlD, kbLeft}, 1, monthsFrom(1, 1)},
  };
  for (const auto& c : cases) {
    useConsole(3, false);
    resetList();
    script(c.keys);
    list().draw();
    // No script here holds Enter or Esc, so the loop ends by the exception, with the list and the
    // screen as the last key left them.
    EXPECT_THROW(list().select(), ScriptExhausted) << c.name;
    EXPECT_EQ(list().current(), c.current) << c.name;
    EXPECT_EQ(view(), c.view) << c.name;
  }
}

TEST_F(PickListTest, FirstCharactersJumpWithoutEndingTheList) {
  // "m" finds March and not May. "dj" goes to December and back to January, which shows that a
  // jump does not end the list. In "s1" the digit matches no month, so it beeps and September
  // stays current.
  struct Case {
    std::string typed;
    int current;
    ListView view;
    int beeps;
  } const cases[] = {
      {"m", 3, monthsFrom(1, 3), 0},   {"M", 3, monthsFrom(1, 3), 0},   {"d", 12, monthsFrom(3, 10), 0},
      {"n", 11, monthsFrom(2, 10), 0}, {"dj", 1, monthsFrom(1, 1), 0},  {"x", 1, monthsFrom(1, 1), 1},
      {"s1", 9, monthsFrom(1, 9), 1},  {"dx", 12, monthsFrom(3, 10), 1},
  };
  for (const auto& c : cases) {
    useConsole(3, false);
    resetList();
    screen().pushText(c.typed);
    list().draw();
    EXPECT_THROW(list().select(), ScriptExhausted) << c.typed;
    EXPECT_EQ(list().current(), c.current) << c.typed;
    EXPECT_EQ(view(), c.view) << c.typed;
    EXPECT_EQ(screen().bellCount(), c.beeps) << c.typed;
  }
}

TEST_F(PickListTest, FirstCharacterMatchesTheTrimmedTopicExactly) {
  // The typed letter is made a capital but the topic's is not: "a" finds " Add Field" behind its
  // blank, while "s" is looked up as "S", misses "\tsmall" and beeps. "ra" goes to topic 2 and
  // then back to 1.
  struct Case {
    std::string typed;
    int current;
    int beeps;
  } const cases[] = {
      {"a", 1, 0}, {"r", 2, 0}, {"x", 1, 1}, {"s", 1, 1}, {"1", 4, 0}, {".", 5, 0}, {"-", 6, 0}, {"ra", 1, 0},
  };
  for (const auto& c : cases) {
    useConsole(3, false);
    PickList choices(5, 5, 6);
    for (const char* topic : {" Add Field", " Remove Field", "\tsmall", " 1st", ".dot", "-dash"}) {
      choices.addTopic(topic);
    }
    screen().pushText(c.typed);
    choices.draw();
    EXPECT_THROW(choices.select(), ScriptExhausted) << c.typed;
    EXPECT_EQ(choices.current(), c.current) << c.typed;
    EXPECT_EQ(screen().bellCount(), c.beeps) << c.typed;
  }
}

TEST_F(PickListTest, EnterEscAndTheButtonsEndTheList) {
  constexpr int kTopicCol = kX + 2;
  // A `current` of -1 marks a press that must not choose anything. After End the rows show topics
  // 3 to 12, so a press on the first row gives 3, while one column to the left is the blank beside
  // the frame and has no effect.
  struct Case {
    const char* name;
    std::vector<KeyCode> keys;
    int clickCol, clickRow;  // a press after the keys, when clickRow > 0
    KeyCode button;
    int current;
  } const cases[] = {
      {"Enter", {kbDown, kbDown, kbEnter}, 0, 0, 0, 3},
      {"Esc", {kbDown, kbEsc}, 0, 0, 0, 0},
      {"right button", {kbDown}, 1, 1, kbRightButton, 0},
      {"left button on a topic", {}, kTopicCol + 3, kY + 4, kbLeftButton, 4},
      {"left button on a scrolled topic", {kbEnd}, kTopicCol, kY + 1, kbLeftButton, 3},
      {"left button on the blank column", {kbEnd}, kTopicCol - 1, kY + 1, kbLeftButton, -1},
  };
  for (const auto& c : cases) {
    useConsole(3, true);
    resetList();
    script(c.keys);
    if (c.clickRow > 0) screen().pushMouse(c.button, c.clickCol, c.clickRow);
    if (c.current < 0) {
      // The exception leaves runAndClose before it closes the list, so End's topic 12 can still be
      // read.
      EXPECT_THROW(list().runAndClose(), ScriptExhausted) << c.name;
      EXPECT_EQ(list().current(), 12) << c.name;
      continue;
    }
    list().draw();
    EXPECT_EQ(list().select(), c.current) << c.name;
    if (c.current == 0) {
      EXPECT_EQ(view().highlightedRow, 0) << c.name;
    } else {
      // Adding kY turns the row within the list into a screen row, where the chosen month must
      // stand highlighted.
      EXPECT_EQ(screen().utf8Text(kTopicCol, view().highlightedRow + kY, 9).find(kMonths[c.current - 1]), 0u) << c.name;
    }
  }
}

TEST_F(PickListTest, ScrollArrowsActAsPgUpAndPgDn) {
  // Corner column 10, width 9 and 3 more for frame and blanks give column 22, the right side of
  // the frame.
  constexpr int kArrowCol = kX + 9 + 3;
  list().draw();
  EXPECT_EQ(screen().charAt(kArrowCol, kY + 1), 0x1E);
  EXPECT_EQ(screen().charAt(kArrowCol, kY + 10), 0x1F);
  EXPECT_EQ(screen().charAt(kArrowCol, kY + 2), 0xBA);
  EXPECT_EQ(screen().attrAt(kArrowCol, kY + 1), makeAttr(list().colors().frameFg, list().colors().frameBg));

  // The first press on the lower arrow goes from topic 1 to 10, the second to 12. The list stays
  // drawn between the calls, so each select goes on from there.
  screen().pushLeftClick(kArrowCol, kY + 10);
  EXPECT_THROW(list().select(), ScriptExhausted);
  EXPECT_EQ(list().current(), 10);
  screen().pushLeftClick(kArrowCol, kY + 10);
  EXPECT_THROW(list().select(), ScriptExhausted);
  EXPECT_EQ(list().current(), 12);
  EXPECT_EQ(view(), monthsFrom(3, 10));
  screen().pushLeftClick(kArrowCol, kY + 1);
  // A press here hits neither an arrow nor a topic and is ignored, so Enter still returns the 1
  // that the upper arrow led to.
  screen().pushLeftClick(kArrowCol, kY + 5);  // the frame between the arrows
  screen().pushKey(kbEnter);
  EXPECT_EQ(list().select(), 1);
  EXPECT_EQ(view(), monthsFrom(1, 1));
}

TEST_F(PickListTest, ArrowsOnlyWithAMouseAndMoreTopicsThanRows) {
  // With 12 rows all 12 months fit, so the frame stays unbroken even with a mouse; with 10 rows
  // the mouse decides.
  struct Case {
    bool mouse;
    int rows;
    uint8_t topRight;
  } const cases[] = {{true, 10, 0x1E}, {false, 10, 0xBA}, {true, 12, 0xBA}};
  for (const auto& c : cases) {
    useConsole(3, c.mouse);
    resetList();
    list().setRows(c.rows);
    list().draw();
    EXPECT_EQ(screen().charAt(kX + 12, kY + 1), c.topRight) << c.mouse << " " << c.rows;
  }
}

TEST_F(PickListTest, RunRestoresTheScreenAndKeepsTopicsAndCurrent) {
  const std::vector<std::string> before = screen().utf8Region(1, 1, 80, 25);
  script({kbDown, kbDown, kbEnter});
  EXPECT_EQ(list().run(), 3);
  EXPECT_EQ(screen().utf8Region(1, 1, 80, 25), before);
  EXPECT_EQ(list().topicCount(), 12);
  EXPECT_EQ(saveStack().count(), 0);

  script({kbEnd});
  // The exception skips run's own restore, so the saved area is popped by hand below before the
  // list is drawn again.
  EXPECT_THROW(list().run(), ScriptExhausted);
  EXPECT_EQ(list().current(), 12);
  popSavedArea();
  list().draw();  // a later run opens where the last one ended
  EXPECT_EQ(view(), monthsFrom(3, 10));
  popSavedArea();

  script({kbEnter});
  // Returns the 12 kept from the earlier run, although closing has dropped the topics by then.
  EXPECT_EQ(list().runAndClose(), 12);
  EXPECT_EQ(list().topicCount(), 0);
  EXPECT_EQ(screen().utf8Region(1, 1, 80, 25), before);
}

TEST_F(PickListTest, AListLeftWithEscOpensAgainOnItsFirstTopic) {
  script({kbDown, kbEsc});
  EXPECT_EQ(list().run(), 0);
  // Runs when the list first waits for a key, before Enter is read, and so sees it as it was
  // opened.
  screen().pushAction([&] { EXPECT_EQ(view(), monthsFrom(1, 1)); });
  script({kbEnter});
  list().draw();
  EXPECT_EQ(screen().utf8Text(kX, kY, 3), "╓──");  // the frame is whole
  EXPECT_EQ(list().select(), 1);
}

TEST_F(PickListTest, YesNoStandsDirectlyBelowTheQuestion) {
  struct Case {
    const char* name;
    std::vector<KeyCode> keys;
    int answer;
  } const cases[] = {{"Yes", {kbEnter}, kAnswerYes}, {"No", {kbDown, kbEnter}, kAnswerNo}, {"Esc", {kbEsc}, kAnswerCancelled}};
  for (const auto& c : cases) {
    useConsole(3, false);
    const std::vector<std::string> before = screen().utf8Region(1, 1, 80, 25);
    // The frame takes rows 4 to 6 around the single topic, so a list directly below starts on row
    // 7.
    Window message(30, 4, 1);
    message.setColors(8, 15, 4, 15, 4, 15, 4, 15, 4);
    message.addTopic("Overwrite the file?");  // width 19
    int listTopRow = 0;
    bool first = true;
    // The answer keys are queued only from here, while the list is waiting, so its place and
    // colours are checked before it can close. `first` keeps later idle calls from queuing them
    // again.
    message.setIdle([&] {
      if (!first) return;
      first = false;
      // The list's frame starts at column 19 / 2 + 30 - 2 = 37.
      for (int row = 1; row <= 25 && listTopRow == 0; ++row) {
        // Looks for the frame's top left corner down the whole column, so a list on a wrong row is
        // reported with the row it was found on.
        if (screen().charAt(37, row) == 0xD6) listTopRow = row;
      }
      EXPECT_EQ(screen().utf8Text(39, listTopRow + 1, 3), "Yes") << c.name;
      EXPECT_EQ(screen().utf8Text(39, listTopRow + 2, 3), "No ") << c.name;
      EXPECT_EQ(screen().attrAt(39, listTopRow + 2), makeAttr(colorDefaults().textFg, colorDefaults().textBg));
      // The shadow falls on the column left of the frame, in the attribute 0x00.
      EXPECT_EQ(screen().attrAt(36, listTopRow + 1), 0x00) << "shadow of " << c.name;
      for (const KeyCode key : c.keys) screen().pushKey(key);
    });
    EXPECT_EQ(pickYesNo(message), c.answer) << c.name;
    EXPECT_EQ(listTopRow, 7) << c.name;
    // Both the list and the question must be gone, with nothing left on the save stack.
    EXPECT_EQ(screen().utf8Region(1, 1, 80, 25), before) << c.name;
    EXPECT_EQ(saveStack().count(), 0) << c.name;
  }
}

}  // namespace
}  // namespace ledgra
