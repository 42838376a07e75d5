// The menu bar and its pull-downs, driven by scripted keys and presses; the
// state of the screen is recorded each time the menu waits for input.
#include "wind/menu_bar.h"

#include "wind/screen.h"
#include "wind/toolkit_fixture.h"

namespace ledgra {
namespace {

using Rows = std::vector<std::string>;

// A key, or a press of a button at (col, row) when col > 0.
struct Step {
  KeyCode key;
  int col = 0;
  int row = 0;
};

// Leaves col at 0, so runSteps sends the character as a key and not as a press.
Step typed(char ch) { return {keyWordForChar(ch)}; }

// Scripts keys and presses into a small menu and reads the outcome back from the screen cells, so
// a missing redraw fails a test even when the menu's own numbers are right.
class MenuBarTest : public ToolkitTest {
 protected:
  // " File " (Open, Save), " Edit " (Cut, Copy, Paste) and, when asked,
  // " Exit " without items. Cells start at columns 3, 10 and 17; the
  // pull-downs at columns 2 and 9.
  void buildMenu(bool withExit) {
    // The titles are equally wide (6 cells), which sets their cells 7 columns apart. state()
    // relies on that step, so a wider title here would make it look in the wrong columns.
    menu_ = std::make_unique<MenuBar>();
    menu_->addTopic(" File ");
    menu_->addMenuItem(" Open");
    menu_->addMenuItem(" Save");
    menu_->addTopic(" Edit ");
    menu_->addMenuItem(" Cut");
    menu_->addMenuItem(" Copy");
    menu_->addMenuItem(" Paste");
    if (withExit) {
      menu_->addTopic(" Exit ");
      menu_->addMenuItem("");
    }
    // The bar needs its rows before it is drawn and run: 3 with " Exit ", 2 without.
    menu_->setRows(menu_->topicCount());
    menu_->draw();
  }

  MenuBar& menu() { return *menu_; }

  // "bar title | open pull-down : its highlighted item", e.g. "2|2:1", or
  // "1|-" while no pull-down is open.
  std::string state() {
    const uint8_t highlight = makeAttr(menu_->colors().highlightFg, menu_->colors().highlightBg);
    int title = 0;
    for (int k = 1; k <= menu_->topicCount(); ++k) {
      // Title k's cell starts at 3 + (k - 1) * 7, which gives 3, 10 and 17. When no cell has the
      // highlight colours, title stays 0.
      if (screen().attrAt(3 + (k - 1) * 7, 1) == highlight) title = k;
    }
    std::string result = std::to_string(title) + "|";
    for (int k = 1; k <= menu_->topicCount(); ++k) {
      const PullDown& pd = menu_->pullDown(k);
      // A pull-down counts as open when its top left frame corner (0xDA) stands at its place on
      // the screen. One without topics opens nothing and is skipped.
      if (pd.topicCount() == 0 || screen().charAt(pd.x(), pd.y()) != 0xDA) continue;
      int item = 0;
      for (int i = 1; i <= pd.rows(); ++i) {
        // Item text begins two columns right of the frame's left edge, after one blank column.
        if (screen().attrAt(pd.x() + 2, pd.y() + i) == highlight) item = i;
      }
      return result + std::to_string(k) + ":" + std::to_string(item);
    }
    return result + "-";
  }

  // Runs the menu over the steps; the state is taken before each step is
  // read and once more after runMenu returns.
  std::vector<std::string> runSteps(const std::vector<Step>& steps, int& result) {
    // Ends with one state more than there are steps: three steps give four states. The queued
    // actions write into this local vector, so a single run must use up all the steps.
    std::vector<std::string> states;
    for (const Step& step : steps) {
      screen().pushAction([&] { states.push_back(state()); });
      if (step.col > 0) {
        screen().pushMouse(step.key, step.col, step.row);
      } else {
        screen().pushKey(step.key);
      }
    }
    result = menu_->runMenu();
    states.push_back(state());
    return states;
  }

 private:
  std::unique_ptr<MenuBar> menu_;
};

TEST_F(MenuBarTest, BarAndPullDownOnScreen) {
  buildMenu(true);
  const ColorSet& colors = colorDefaults();
  // Two blanks, three cells of 6 and two gaps of 1 make 22 columns; the 58 blanks fill the row to
  // 80.
  EXPECT_EQ(screen().utf8Row(1), "   File   Edit   Exit " + std::string(58, ' '));
  EXPECT_EQ(screen().attrAt(1, 1), makeAttr(colors.textFg, colors.textBg));
  EXPECT_EQ(screen().attrAt(3, 1), makeAttr(colors.highlightFg, colors.highlightBg));
  EXPECT_EQ(screen().attrAt(80, 1), makeAttr(colors.textFg, colors.textBg));
  EXPECT_EQ(saveStack().count(), 1);

  Rows seen;
  // Both start at values the checks below do not expect, so an action that never ran would be
  // noticed.
  uint8_t frameAttr = 0, shadowAttr = 0xFF;
  screen().pushKey(kbEnter);
  screen().pushAction([&] {
    seen = screen().utf8Region(1, 1, 11, 7);
    frameAttr = screen().attrAt(2, 2);
    shadowAttr = screen().attrAt(1, 6);
  });
  // The first Esc closes the pull-down and the second leaves the bar, hence the result 0.
  screen().pushKeys({kbEsc, kbEsc});
  EXPECT_EQ(menu().runMenu(), 0);
  EXPECT_EQ(seen, (Rows{
                      "   File   E",
                      ".┌───────┐.",
                      " │  Open │.",
                      " │  Save │.",
                      " └───────┘.",
                      "        ...",
                      "...........",
                  }));
  EXPECT_EQ(frameAttr, makeAttr(colors.textFg, colors.textBg));
  EXPECT_EQ(shadowAttr, 0x00);
  // Rows 2 to 25 show the background dots again, and the one area still saved is the bar's own
  // row.
  EXPECT_EQ(screen().utf8Region(1, 2, 80, 25), Rows(24, std::string(80, '.')));
  EXPECT_EQ(saveStack().count(), 1);
}

TEST_F(MenuBarTest, KeysAndPressesThroughBarAndPullDowns) {
  // In the first case Enter opens pull-down 1 ("1|1:1"), Down moves to its second item ("1|1:2"),
  // and Enter returns title 1 with item 2. The last state is "0|-" because neither the title's
  // highlight nor the pull-down is left on the screen.
  struct Case {
    const char* name;
    bool withExit;
    // Presses are aimed by column and row: 11 and 12 lie in the cell of " Edit " (10 to 15), 18 in
    // that of " Exit " (17 to 22), and row 4 is the second item of a pull-down whose frame starts
    // on row 2.
    std::vector<Step> steps;
    std::vector<std::string> states;
    int result;
    int selectedItem;
  } const cases[] = {
      {"Enter, Down, Enter chooses an item", true, {{kbEnter}, {kbDown}, {kbEnter}},
       {"1|-", "1|1:1", "1|1:2", "0|-"}, 1, 2},
      {"Esc in a pull-down goes back to the bar, Esc there leaves", true, {{kbEnter}, {kbEsc}, {kbEsc}},
       {"1|-", "1|1:1", "1|-", "0|-"}, 0, 0},
      {"right button in a pull-down goes back to the bar", true, {{kbEnter}, {kbRightButton, 40, 20}, {kbRightButton, 40, 20}},
       {"1|-", "1|1:1", "1|-", "0|-"}, 0, 0},
      {"Right and Left walk from pull-down to pull-down", true, {{kbEnter}, {kbRight}, {kbLeft}, {kbDown}, {kbEnter}},
       {"1|-", "1|1:1", "2|2:1", "1|1:1", "1|1:2", "0|-"}, 1, 2},
      {"Left on the first title reopens its pull-down", true, {{kbEnter}, {kbLeft}, {kbEnter}},
       {"1|-", "1|1:1", "1|1:1", "0|-"}, 1, 1},
      {"Right on the last title reopens its pull-down", false, {{kbEnter}, {kbRight}, {kbDown}, {kbRight}, {kbEnter}},
       {"1|-", "1|1:1", "2|2:1", "2|2:2", "2|2:2", "0|-"}, 2, 2},
      {"walking onto a title without items stops on the bar", true, {{kbEnter}, {kbRight}, {kbRight}, {kbEnter}},
       {"1|-", "1|1:1", "2|2:1", "3|-", "0|-"}, 3, 0},
      {"a title without items returns when chosen", true, {{kbRight}, {kbRight}, {kbEnter}},
       {"1|-", "2|-", "3|-", "0|-"}, 3, 0},
      {"a first character jumps along the bar", true, {typed('e'), {kbEnter}, {kbEnter}},
       {"1|-", "2|-", "2|2:1", "0|-"}, 2, 1},
      {"a press on a pull-down item chooses it", true, {{kbEnter}, {kbLeftButton, 6, 4}},
       {"1|-", "1|1:1", "0|-"}, 1, 2},
      {"a press on the bar opens the title pressed", true, {{kbEnter}, {kbLeftButton, 11, 1}, {kbDown}, {kbEnter}},
       {"1|-", "1|1:1", "2|2:1", "2|2:2", "0|-"}, 2, 2},
      {"a press on a title without items returns it", true, {{kbEnter}, {kbLeftButton, 18, 1}},
       {"1|-", "1|1:1", "0|-"}, 3, 0},
      {"a press elsewhere is ignored", true, {{kbEnter}, {kbLeftButton, 60, 20}, {kbEnter}},
       {"1|-", "1|1:1", "1|1:1", "0|-"}, 1, 1},
      {"a press on a bar title from the bar opens it", true, {{kbLeftButton, 12, 1}, {kbEnter}},
       {"1|-", "2|2:1", "0|-"}, 2, 1},
      {"PgDn does nothing in a pull-down", true, {{kbEnter}, {kbPgDn}, {kbEnter}},
       {"1|-", "1|1:1", "1|1:1", "0|-"}, 1, 1},
  };
  for (const auto& c : cases) {
    useConsole(3, true);
    // A new menu for each case, because pull-downs keep their item from one run to the next.
    buildMenu(c.withExit);
    int result = -1;
    EXPECT_EQ(runSteps(c.steps, result), c.states) << c.name;
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(menu().selectedItem(), c.selectedItem) << c.name;
    // However the menu was left, the pull-down's saved area is gone and the bar's remains.
    EXPECT_EQ(saveStack().count(), 1) << c.name;
  }
}

TEST_F(MenuBarTest, RightOnTheLastTitleDrawsItsPullDownAgain) {
  buildMenu(false);
  const int blankCol = menu().pullDown(2).x() + 1;
  screen().pushKeys({kbEnter, kbRight});
  // Marks the blank column beside the first item of the open second pull-down. Only drawing the
  // pull-down again turns the mark back into a blank; leaving it open as it was would keep the
  // "Z".
  screen().pushAction([&] { fastWrite(blankCol, 3, 0x07, "Z"); });
  screen().pushKey(kbRight);
  char afterRight = 0;
  screen().pushAction([&] { afterRight = static_cast<char>(screen().charAt(blankCol, 3)); });
  screen().pushKey(kbEnter);
  EXPECT_EQ(menu().runMenu(), 2);
  EXPECT_EQ(afterRight, ' ');
}

TEST_F(MenuBarTest, PullDownsKeepTheirItemBetweenRunsExceptAfterEsc) {
  buildMenu(true);
  int result = -1;
  // Leaves pull-down 1 on item 2. The second run therefore opens it on item 2, but after Esc it
  // opens on item 1, which the last Enter then chooses.
  runSteps({{kbEnter}, {kbDown}, {kbEnter}}, result);
  menu().drawTopicAt(menu().current(), true);  // the caller's part on going back
  EXPECT_EQ(runSteps({{kbEnter}, {kbEsc}, {kbEnter}, {kbEnter}}, result),
            (std::vector<std::string>{"1|-", "1|1:2", "1|-", "1|1:1", "0|-"}));
  EXPECT_EQ(menu().selectedItem(), 1);
}

TEST_F(MenuBarTest, AfterEscOnTheBarEnterChoosesTheFirstTitle) {
  buildMenu(true);
  int result = -1;
  // Leaves the bar without a choice. The next run gets no cursor key, so its first Enter must open
  // title 1 by itself.
  runSteps({{kbEsc}}, result);
  EXPECT_EQ(result, 0);
  menu().drawTopicAt(1, true);  // as the caller does, going back to the menu
  EXPECT_EQ(runSteps({{kbEnter}, {kbEnter}}, result), (std::vector<std::string>{"1|-", "1|1:1", "0|-"}));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(menu().selectedItem(), 1);
}

// Cells are as wide as the longest title so far plus a gap of 1, and a pull-down stands one column
// left of its cell. With "Longer" (6) the second cell is at 3 + 7 = 10, so x is 9; with the 17
// letters of the third title its cell is at 3 + 2 * 18 = 39, so x is 38.
TEST_F(MenuBarTest, PullDownsStandWhereTheBarWasWhenTheirFirstItemCame) {
  MenuBar bar;
  bar.addTopic("A");
  bar.addMenuItem("x");
  bar.addTopic("Longer");
  bar.addMenuItem("y");
  bar.addMenuItem("z");
  bar.addTopic("Much longer title");
  bar.addMenuItem("");
  EXPECT_EQ(bar.pullDown(1).x(), 2);
  EXPECT_EQ(bar.pullDown(2).x(), 9);  // its title's cell now starts at column 21
  EXPECT_EQ(bar.pullDown(3).x(), 38);
  EXPECT_EQ(bar.pullDown(2).y(), 2);
  EXPECT_EQ(bar.pullDown(2).rows(), 2);
  EXPECT_EQ(bar.pullDown(2).frameStyle(), 6);
  EXPECT_EQ(bar.pullDown(3).topicCount(), 0);
  // The empty text placed this pull-down without giving it a topic, while the fourth has not been
  // placed at all.
  EXPECT_FALSE(bar.pullDown(3).needsInit());
  EXPECT_TRUE(bar.pullDown(4).needsInit());

  // closeMenus goes through pull-downs 1 to rows, so the rows must cover all three titles.
  bar.setRows(3);
  bar.closeMenus();
  EXPECT_EQ(bar.topicCount(), 0);
  EXPECT_EQ(bar.pullDown(2).topicCount(), 0);
}

TEST_F(MenuBarTest, AnEleventhTitleIsBeyondTheMenu) {
  // The fatal error ends the process, so the menu is built in a child whose exit code and output
  // can be checked. Titles 1 to 10 fill the array of pull-downs; the eleventh has no place in it.
  const ChildResult result = runInChild([] {
    MenuBar bar;
    for (int title = 1; title <= 11; ++title) {
      bar.addTopic(std::to_string(title));
      bar.addMenuItem("item");
    }
  });
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "Fatal Error (RudaDed No. 1) Max_topics exceeded.\n");
}

}  // namespace
}  // namespace ledgra
