#include "shell/choice_list.h"

#include "wind/pick_list.h"

namespace ledgra {

int chooseFromList(int x, int y, const std::string& title, std::initializer_list<const char*> lines) {
  PickList list(x, y, static_cast<int>(lines.size()));
  list.setFrameStyle(8);
  list.setTitle(title);
  for (const char* line : lines) list.addTopic(line);
  return list.runAndClose();
}

}  // namespace ledgra
