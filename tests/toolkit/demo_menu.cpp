/*
 * Runs a menu loop on the installed console: runMenu gives the number of the chosen title, the
 * matching action opens its own window or list, and its outcome goes to the status row. Esc on the
 * bar and the Exit title both lead to the same quit question, and a Yes there is what ends the
 * loop. Drawing depends on console(), so a console has to be installed before runToolkitDemo is
 * called.
 */
#include "tests/toolkit/demo_menu.h"

#include <string>

#include "wind/menu_bar.h"
#include "wind/pick_list.h"
#include "wind/pick_yes_no.h"
#include "wind/save_stack.h"
#include "wind/screen.h"

namespace ledgra {
namespace {

// Counts from 1 in the order buildMenu adds the topics, because runMenu's result is compared with
// these values; 0 is left for leaving the bar without a choice.
enum Title { kLists = 1, kQuestion, kInfo, kExit };

constexpr int kStatusRow = 25;

const char* const kMonths[] = {" January", " February", " March",     " April",   " May",      " June",
                               " July",    " August",   " September", " October", " November", " December"};

void showStatus(const std::string& text) {
  const ColorSet& colors = defaultColors(console().videoMode());
  fillBlank(1, kStatusRow, 80, kStatusRow, colors.textFg, colors.textBg);
  writeText(2, kStatusRow, colors.textFg, colors.textBg, text);
}

void drawDesktop() {
  const ColorSet& colors = defaultColors(console().videoMode());
  // Covers rows 2 to 24, leaving row 1 to the menu bar and row 25 to the status.
  fillChar(1, 2, 80, kStatusRow - 1, colors.frameFg, colors.frameBg, '\xB1');
  showStatus("Arrows, first letters, Enter, Esc and the mouse work everywhere.");
}

void buildMenu(MenuBar& menu) {
  menu.addTopic(" Lists ");
  menu.addMenuItem(" Twelve months");
  menu.addTopic(" Question ");
  menu.addMenuItem(" Ask Yes/No");
  menu.addTopic(" Info ");
  menu.addMenuItem(" About");
  menu.addTopic(" Exit ");
  menu.addMenuItem("");
  menu.setRows(menu.topicCount());
}

int askAt(int row, const std::string& question) {
  // Centres the box roughly on column 40: a question of 22 characters starts at 40 - 11 - 2 = 27.
  Window message(40 - static_cast<int>(question.size()) / 2 - 2, row, 1);
  message.setFrameStyle(8);
  message.addTopic(question);
  return pickYesNo(message);
}

std::string answerText(int answer) {
  switch (answer) {
    case kAnswerYes: return "Yes";
    case kAnswerNo: return "No";
    default: return "cancelled";
  }
}

void pickMonth() {
  PickList months(30, 6, 10);
  months.setTitle("Months");
  for (const char* month : kMonths) months.addTopic(month);
  const int picked = months.runAndClose();
  // The pick counts from 1, with 0 for none: 3 reads kMonths[2], whose leading blank gives
  // "Picked: March".
  showStatus(picked == 0 ? std::string("Picked: nothing") : std::string("Picked:") + kMonths[picked - 1]);
}

void showAbout() {
  Window about(20, 6, 6);
  about.setFrameStyle(7);
  about.setTitle("About");
  for (const char* line : {"", " The window toolkit of the Ledgra suite ", "", " Windows, menus and pick lists ",
                           " on an 80 x 25 text screen.", ""}) {
    about.addTopic(line);
  }
  const bool escaped = about.showAndWait();
  showStatus(escaped ? "About: left with Esc" : "About: paged on");
}

}  // namespace

int runToolkitDemo() {
  drawDesktop();
  MenuBar menu;
  buildMenu(menu);
  menu.draw();
  for (;;) {
    const int title = menu.runMenu();
    if (title == 0 || title == kExit) {
      if (askAt(8, "Quit the toolkit demo?") == kAnswerYes) break;
      showStatus("Still here.");
    } else if (title == kLists) {
      pickMonth();
    } else if (title == kQuestion) {
      showStatus("Answer: " + answerText(askAt(8, "Do you like pick lists?")));
    } else if (title == kInfo) {
      showAbout();
    }
    // With no current topic the highlight goes back to the first one, so drawTopicAt is not given
    // 0.
    if (menu.current() == 0) menu.setCurrent(1);
    menu.drawTopicAt(menu.current(), true);
  }
  menu.closeMenus();
  popSavedArea();
  return 0;
}

}  // namespace ledgra
