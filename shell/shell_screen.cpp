/*
 * Paints the shell's fixed pieces of screen: the status line, the "Files" box, the information box
 * and Yes/No questions. The two boxes are built on the caller's shared window, and each starts it
 * afresh with init before adding topics. A question gets a window of its own and leaves the shared
 * one alone. The state is only read here.
 */
#include "shell/shell_screen.h"

#include <string_view>

#include "platform/console/console.h"
#include "shell/display_command.h"
#include "wind/frame_draw.h"
#include "wind/pick_yes_no.h"
#include "wind/screen.h"

namespace ledgra {
namespace {

constexpr int kStatusRow = 25;
// The label "Sample : " takes 9 columns, so 9 + 70 = 79 stays within the row of 80.
constexpr size_t kPreviewShown = 70;
constexpr const char* kLastCommandLabel = "Last cmd : ";
constexpr int kBoxStyle = 7;
constexpr int kQuestionStyle = 8;

// The product's full title, each line indented by one more blank, and the
// maker.
constexpr const char* kInfoTopics[] = {
    "",
    " Ledgra verison 2.0a ",
    "",
    " Zelvor ",
    " Ledgra data tools ",
    "  for fixed-column ",
    "   plain text ",
    "    data files ",
    "",
    " Written by the Ledgra ",
    " developers ",
    "",
    "",
};

// A name in the "Files" box keeps the box on the screen: a longer one shows
// its end after "...". Only the display is shortened.
constexpr size_t kFilesBoxNameRoom = 63;
// A 64-character name becomes "..." and its last 60 characters, 63 in all. With " File A : "
// before it, a blank after it and 4 columns of frame and margin, that makes 78, which from column
// 3 ends at column 80.
std::string shownName(const std::string& name) {
  if (name.size() <= kFilesBoxNameRoom) return name;
  return "..." + name.substr(name.size() - (kFilesBoxNameRoom - 3));
}

}  // namespace

void showStatusLine(const ShellState& state, const ColorSet& colors, StatusMode mode) {
  const int fg = colors.textFg;
  const int bg = colors.textBg;
  switch (mode) {
    case StatusMode::kBlank:
      explodeBox(1, kStatusRow, 80, kStatusRow, fg, bg, 0, 1);
      break;
    case StatusMode::kLastCommand:
      // Blanked first, or a shorter command would leave the tail of a longer one. The label's 11
      // characters leave 69 for the command.
      fillBlank(1, kStatusRow, 80, kStatusRow, fg, bg);
      // The command as the user would type it, within the row.
      writeText(1, kStatusRow, fg, bg,
                kLastCommandLabel + fitCommand(readableCommand(state.lastCommand, state.shellDir),
                                               80 - std::string_view(kLastCommandLabel).size()));
      break;
    case StatusMode::kPreview: {
      fillBlank(1, kStatusRow, 80, kStatusRow, fg, bg);
      const std::string& preview = state.previewLine;
      // A preview of 75 characters starts at index 5; one of 70 or fewer is shown whole.
      const size_t from = preview.size() > kPreviewShown ? preview.size() - kPreviewShown : 0;
      writeText(1, kStatusRow, fg, bg, "Sample : " + preview.substr(from));
      break;
    }
  }
}

void showFilesBox(Window& shared, const ShellState& state) {
  shared.init(3, 17, 4);
  shared.setFrameStyle(kBoxStyle);
  shared.setTitle("Files");
  shared.addTopic(" File A : " + shownName(state.fileNameA) + " ");
  shared.addTopic(" File B : " + shownName(state.fileNameB) + " ");
  shared.addTopic(" OutPut : " + shownName(state.outputName) + " ");
  shared.addTopic(" Batch  : " + shownName(state.batchName) + " ");
  shared.draw();
}

void showInfo(Window& shared, bool wait) {
  shared.init(19, 5, 12);
  shared.setFrameStyle(kBoxStyle);
  for (const char* topic : kInfoTopics) shared.addTopic(topic);
  if (wait) shared.showAndWait();
}

int askYesNo(int row, const std::string& question) {
  // The cast keeps the subtraction signed. A question of 20 characters starts at (80 - 20) / 2 =
  // 30.
  Window message((80 - static_cast<int>(question.size())) / 2, row, 1);
  message.setFrameStyle(kQuestionStyle);
  message.addTopic(question);
  return pickYesNo(message);
}

}  // namespace ledgra
