#include "shell/main_menu.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "tools/frame/tool_catalogue.h"

namespace ledgra {
namespace {

struct TitleItems {
  std::string_view title;
  std::initializer_list<std::string_view> items;
};

std::string_view label(ToolId id) { return toolInfo(id).menuLabel; }

}  // namespace

void buildMainMenu(MenuBar& bar) {
  const TitleItems menuTable[] = {
    {"Files",
     {" A Input", " B Input", " Output", " DOS batch", " View file", " Move Output to A ", " Clear all names",
      " Info", " Run DOS shell", " Exit"}},
    {"Selects", {label(ToolId::cut), label(ToolId::find)}},
    {"Join/Srt", {label(ToolId::sort), label(ToolId::join)}},
    {"Calc/Rpt", {label(ToolId::sum), label(ToolId::calc), label(ToolId::report)}},
    {"Misc Cmds", {label(ToolId::countMultiples), label(ToolId::deleteMultiples), label(ToolId::combine)}},
    {"Utilities", {label(ToolId::csv), label(ToolId::fix)}},
    {"Exit", {}},
  };
  for (const auto& entry : menuTable) {
    bar.addTopic(entry.title);
    // A title without items only has its pull-down placed; it is chosen the
    // moment it is picked.
    if (entry.items.size() == 0) bar.addMenuItem("");
    for (std::string_view item : entry.items) bar.addMenuItem(item);
  }
  bar.setRows(static_cast<int>(std::size(menuTable)));
}

}  // namespace ledgra
