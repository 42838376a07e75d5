#include "shell/main_menu.h"

#include <initializer_list>

namespace ledgra {
namespace {

struct TitleItems {
  const char* title;
  std::initializer_list<const char*> items;
};

const TitleItems kMenuTable[] = {
    {"Files",
     {" A Input", " B Input", " Output", " DOS batch", " View file", " Move Output to A ", " Clear all names",
      " Info", " Run DOS shell", " Exit"}},
    {"Selects", {" Cols (ZvTU)", " Rows (ZvFind) "}},
    {"Join/Srt", {" Sort(ZvSort) ", " Join(ZvJoin)"}},
    {"Calc/Rpt", {" Sum column", " Calc (ZvCalc)", " Report Writer(ZVRW) "}},
    {"Misc Cmds", {" Count multiples", " Delete multiples ", " Combine lines"}},
    {"Utilities", {" Comma Delimited", " Fixed Field"}},
    {"Exit", {}},
};

}  // namespace

void buildMainMenu(MenuBar& bar) {
  for (const auto& entry : kMenuTable) {
    bar.addTopic(entry.title);
    // A title without items only has its pull-down placed; it is chosen the
    // moment it is picked.
    if (entry.items.size() == 0) bar.addMenuItem("");
    for (const char* item : entry.items) bar.addMenuItem(item);
  }
  bar.setRows(static_cast<int>(std::size(kMenuTable)));
}

}  // namespace ledgra
