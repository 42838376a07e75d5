#include "setup/setup_program.h"

#include <array>
#include <string_view>

#include "setup/config_file.h"
#include "wind/cursor.h"
#include "wind/frame_draw.h"
#include "wind/pick_list.h"
#include "wind/screen.h"

namespace ledgra {
namespace {

constexpr std::string_view kTitle = " Zelvor Installation Program 2.0a  ";
constexpr std::string_view kMainPrompt = "Select item to change. Select \"1\" to save changes";
constexpr std::string_view kColorPrompt = "Select colors for Zelvor system. Select \"7\" to save colors";
constexpr std::array<std::string_view, 2> kMainItems{" 1 - Save changes", " 2 - Screen Colors "};
constexpr std::array<std::string_view, 7> kColorItems{
    " 1 - border foreground",    " 2 - border background", " 3 - text foreground",
    " 4 - text background",      " 5 - highlight foreground", " 6 - highlight background",
    " 7 - save color selections "};
constexpr int kSaveChanges = 1;
constexpr int kSaveColors = 7;
constexpr char kBackdropChar = '\xB1';
constexpr int kDoubleFrame = 2;

// The eight colours of a window set in their order: frame, text and
// highlight pairs, then the spare pair.
using ColorArray = std::array<int, 8>;

ColorArray toArray(const ColorSet& set) {
  return {set.frameFg, set.frameBg, set.textFg, set.textBg, set.highlightFg, set.highlightBg, set.spareFg, set.spareBg};
}

ColorSet toColorSet(const ColorArray& colors) {
  return {colors[0], colors[1], colors[2], colors[3], colors[4], colors[5], colors[6], colors[7]};
}

// The next colour of a menu item: foregrounds cycle through 0..15,
// backgrounds (the even items) through 0..7. A value read from the file
// beyond 15 starts again at 0 too, so that no colour is out of reach.
int nextColor(int item, int color) {
  ++color;
  if (item % 2 == 0 && color == 8) return 0;
  return color >= 16 ? 0 : color;
}

class ColorSetup {
 public:
  explicit ColorSetup(std::string configPath)
      : configPath_(std::move(configPath)), menuWindow_(1, 1, 10), defaults_(menuWindow_.colors()) {}

  int run() {
    fillChar(1, 1, 80, 25, 7, 0, kBackdropChar);
    drawBox(1, 1, 80, 3, defaults_.frameFg, defaults_.frameBg, kDoubleFrame);
    writeCenteredLine(2, defaults_.textFg, defaults_.textBg, kTitle);
    colors_ = toArray(menuWindow_.colors());
    if (const auto config = readConfigFile(configPath_)) {
      std::copy(config->values.begin(), config->values.end(), colors_.begin());
      reserved_ = config->reserved;
      runMainMenu();
    } else {
      runColorMenu();
      if (!escaped_) writeFile();
    }
    fillBlank(1, 1, 80, 25, 7, 0);
    gotoXY(1, 1);
    return 0;
  }

 private:
  // In the colours of the colour menu as it was last shown.
  void drawPromptBox(std::string_view prompt) {
    const ColorSet& colors = menuWindow_.colors();
    drawBox(1, 23, 80, 25, colors.frameFg, colors.frameBg, kDoubleFrame);
    writeCenteredLine(24, colors.textFg, colors.textBg, std::string(" ").append(prompt).append(" "));
  }

  // Blanks the prompt, leaving the box's frame.
  void clearPrompt() { writeText(3, 24, defaults_.frameFg, defaults_.frameBg, repeatChar(' ', 76)); }

  void runMainMenu() {
    drawPromptBox(kMainPrompt);
    for (;;) {
      PickList menu(25, 5, static_cast<int>(kMainItems.size()));
      for (const auto item : kMainItems) menu.addTopic(item);
      const int answer = menu.runAndClose();
      if (answer == 0) {
        escaped_ = true;
        clearPrompt();
        return;
      }
      if (answer == kSaveChanges) {
        escaped_ = false;
        clearPrompt();
        writeFile();
        return;
      }
      runColorMenu();
    }
  }

  // Reopens on the item chosen last, in the colours being edited.
  void runColorMenu() {
    drawPromptBox(kColorPrompt);
    int item = 1;
    for (;;) {
      menuWindow_.init(25, 7, static_cast<int>(kColorItems.size()));
      menuWindow_.setCurrent(item);
      menuWindow_.setColorSet(toColorSet(colors_));
      for (const auto text : kColorItems) menuWindow_.addTopic(text);
      item = menuWindow_.runAndClose();
      if (item == 0) {
        escaped_ = true;
        break;
      }
      if (item == kSaveColors) break;
      colors_[static_cast<size_t>(item - 1)] = nextColor(item, colors_[static_cast<size_t>(item - 1)]);
    }
    clearPrompt();
  }

  void writeFile() const {
    ConfigColors config;
    std::copy(colors_.begin(), colors_.begin() + 6, config.values.begin());
    config.reserved = reserved_;
    writeConfigFile(configPath_, config);
  }

  std::string configPath_;
  PickList menuWindow_;
  ColorSet defaults_;
  ColorArray colors_{};
  std::string reserved_;
  bool escaped_ = false;
};

}  // namespace

int runSetup(const std::string& configPath) { return ColorSetup(configPath).run(); }

}  // namespace ledgra
