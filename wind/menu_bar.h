#pragma once

#include <array>
#include <string_view>

#include "wind/bar_list.h"
#include "wind/pull_down.h"

namespace ledgra {

// The menu bar on screen row 1: a bar list of titles, each owning the
// pull-down that opens beneath it.
class MenuBar : public BarList {
 public:
  static constexpr int kMaxTitles = 10;

  MenuBar();

  // BarList::init(1, 1, 1); no item chosen; every pull-down waits for its
  // first item again.
  void init();

  // After runMenu: the item chosen in the pull-down, 0 when none.
  int selectedItem() const { return selectedItem_; }

  // The pull-down of bar title `title` (1 .. 10); any other number is fatal
  // error 1.
  PullDown& pullDown(int title);

  // Adds an item to the pull-down of the last title added; the first call
  // for a title places its pull-down under the title as the bar's cells
  // stand now. An empty text only places the pull-down: such a title opens
  // nothing and is returned the moment it is chosen.
  void addMenuItem(std::string_view text);

  // All of row 1 blank in the text colours (saved), the titles on it, the
  // current title highlighted.
  void draw() override;

  // Runs the bar and its pull-downs until an item is chosen or the bar is
  // left: returns the title (its item in selectedItem) or 0 for Esc or the
  // right button on the bar. The bar must be drawn and given its `rows`.
  int runMenu();

  // Drops the topics of pull-downs 1 .. rows and of the bar.
  void closeMenus();

 private:
  // How the pull-downs were left: one ended with an item or Esc, a title
  // without items was pressed, or Left/Right walked onto such a title.
  enum class Walk { kPullDownEnded, kTitleChosen, kStoppedOnTitle };
  // Opens pull-downs from the current title on, walking with Left and
  // Right and following presses on the bar row, until one ends.
  Walk runPullDowns();
  bool hasItems(int title) { return pullDown(title).topicCount() > 0; }

  int selectedItem_ = 0;
  std::array<PullDown, kMaxTitles> pullDowns_;
};

}  // namespace ledgra
