#include "wind/menu_bar.h"

#include "wind/fatal_error.h"
#include "wind/save_stack.h"

namespace ledgra {

inline constexpr int kPullDownRow = 2;
inline constexpr int kPullDownRows = 10;

MenuBar::MenuBar() : BarList(1, 1, 1) { init(); }

void MenuBar::init() {
  BarList::init(1, 1, 1);
  selectedItem_ = 0;
  for (PullDown& pd : pullDowns_) {
    pd.setNeedsInit(true);
    pd.setLastItem(1);
  }
}

PullDown& MenuBar::pullDown(int title) {
  if (title < 1 || title > kMaxTitles) fatalError(kFatalMaxTopics);
  return pullDowns_[static_cast<size_t>(title - 1)];
}

void MenuBar::addMenuItem(std::string_view text) {
  PullDown& pd = pullDown(topicCount());
  if (pd.needsInit()) {
    pd.setNeedsInit(false);
    pd.init((width_ + gap_) * (topicCount() - 1) + 2, kPullDownRow, kPullDownRows);
  }
  if (!text.empty()) pd.addTopic(text);
  pd.setRows(pd.topicCount());
}

void MenuBar::draw() {
  openBox(1, 1, 80, 1, colors_.textFg, colors_.textBg, 0);
  y_ = 0;  // the cells stand on row y + 1, screen row 1
  drawTopics(1);
  drawTopicAt(current_, true);
}

MenuBar::Walk MenuBar::runPullDowns() {
  for (;;) {
    PullDown& pd = pullDown(current_);
    selectedItem_ = pd.run();
    if (selectedItem_ == 0) {
      pd.setCurrent(1);
    } else if (selectedItem_ == PullDown::kBarRowHit) {
      pd.setCurrent(pd.lastItem() != 0 ? pd.lastItem() : 1);
      selectedItem_ = 0;
      drawTopicAt(current_, false);
      const int hit = hitTest();
      current_ = hit != 0 ? hit : 1;
      drawTopicAt(current_, true);
      pullDown(current_).setExitDirection(PullDown::kExitBarClick);
      // A pressed title without items counts as chosen.
      if (!hasItems(current_)) return Walk::kTitleChosen;
    } else {
      if (pd.exitDirection() == PullDown::kExitLeft) moveUp();
      if (pd.exitDirection() == PullDown::kExitRight) moveDown();
      // Walking onto a title without items stops there on the bar, rather
      // than waiting for keys in a pull-down that shows nothing.
      if (pd.exitDirection() != PullDown::kExitChosen && !hasItems(current_)) {
        selectedItem_ = 0;
        return Walk::kStoppedOnTitle;
      }
    }
    if (pullDown(current_).exitDirection() == PullDown::kExitChosen) return Walk::kPullDownEnded;
  }
}

int MenuBar::runMenu() {
  // After the bar was left with Esc its current title is 0; it starts again
  // from the first title, which is the one the caller shows highlighted.
  if (topicCount() > 0 && (current_ < 1 || current_ > topicCount())) current_ = 1;
  for (;;) {
    current_ = select();
    if (current_ == 0) return 0;
    const Walk walk = hasItems(current_) ? runPullDowns() : Walk::kTitleChosen;
    pullDown(current_).setExitDirection(PullDown::kExitBarClick);
    // Esc in a pull-down goes back to the bar with the title highlighted.
    if (walk == Walk::kTitleChosen || (walk == Walk::kPullDownEnded && selectedItem_ != 0)) break;
  }
  drawTopicAt(current_, false);
  return current_;
}

void MenuBar::closeMenus() {
  for (int title = 1; title <= rows_ && title <= kMaxTitles; ++title) pullDown(title).clearTopics();
  clearTopics();
}

}  // namespace ledgra
