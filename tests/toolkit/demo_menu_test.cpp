// The toolkit tour, driven headlessly through each of its paths to the end.
#include "tests/toolkit/demo_menu.h"

#include <gtest/gtest.h>

#include "platform/console/headless_console.h"
#include "wind/keys.h"
#include "wind/save_stack.h"

namespace ledgra {
namespace {

TEST(ToolkitDemo, EveryPathAndTheWayOut) {
  auto owned = std::make_unique<HeadlessConsole>(3, true);
  HeadlessConsole& screen = *owned;
  installConsole(std::move(owned));

  std::vector<std::string> statuses;
  auto noteStatus = [&] { screen.pushAction([&] { statuses.push_back(screen.text(2, 25, 20)); }); };
  std::string listTitleRow;
  screen.pushKeys({kbEnter, kbEnter});  // Lists, Twelve months
  screen.pushAction([&] { listTitleRow = screen.utf8Text(30, 6, 14); });
  screen.pushKeys({kbEnd, kbEnter});
  noteStatus();
  screen.pushKeys({kbRight, kbEnter, kbEnter, kbEnter});  // Question, Ask Yes/No, Yes
  noteStatus();
  screen.pushKeys({kbEsc, kbDown, kbEnter});  // leave the bar, but answer No
  noteStatus();
  screen.pushKeys({kbRight, kbRight, kbEnter, kbEnter});  // Info, About
  screen.pushKey(kbPgDn);
  noteStatus();
  screen.pushKeys({kbRight, kbEnter, kbEnter});  // Exit, Yes

  EXPECT_EQ(runToolkitDemo(), 0);
  EXPECT_EQ(statuses, (std::vector<std::string>{"Picked: December    ", "Answer: Yes         ",
                                                "Still here.         ", "About: paged on     "}));
  EXPECT_EQ(listTitleRow, "╓── Months ──╖");
  EXPECT_EQ(screen.scriptLeft(), 0u);
  EXPECT_EQ(saveStack().count(), 0);
  EXPECT_EQ(screen.rowText(1), std::string(80, ' '));
  releaseConsole();
}

}  // namespace
}  // namespace ledgra
