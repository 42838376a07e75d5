/*
 * Runs the viewer from its arguments to the cleared screen. runViewer takes the colours and the
 * console, then viewFile shades the screen and either browses the file or shows a message box. The
 * drawing code works on the installed console, so it runs inside the callback given to
 * runOnConsole.
 */
#include "viewer/viewer.h"

#include <sys/stat.h>

#include "setup/config_file.h"
#include "viewer/viewer_window.h"
#include "wind/color_set.h"
#include "wind/cursor.h"
#include "wind/screen.h"
#include "wind/video.h"

namespace ledgra {
namespace {

constexpr char kMediumShade = static_cast<char>(177);
constexpr int kLightGrey = 7;
constexpr int kBlack = 0;
constexpr int kWhite = 15;
constexpr int kRed = 4;

void clearScreen() {
  fillBlank(1, 1, kScreenColumns, kScreenRows, kLightGrey, kBlack);
  gotoXY(1, 1);
}

}  // namespace

bool namedFileExists(const std::string& name) {
  struct stat info {};
  return ::stat(name.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

void showMissingFile() {
  Window message(8, 10, 5);
  // White on red makes the attribute 4 * 16 + 15 = 0x4F; monochrome gets black on light grey,
  // 0x70.
  const bool monochrome = monochromeMode(videoState().biosVideoMode);
  const int fg = monochrome ? kBlack : kWhite;
  const int bg = monochrome ? kLightGrey : kRed;
  message.setColors(8, fg, bg, fg, bg, fg, bg, fg, bg);
  message.addTopic("");
  message.addTopic("Input file not found.");
  message.showAndWait();
}

void viewFile(const std::string& fileName) {
  ViewerWindow window;
  fillChar(1, 1, kScreenColumns, kScreenRows, kLightGrey, kBlack, kMediumShade);
  window.setFileName(fileName);
  if (namedFileExists(fileName)) {
    window.loadFile();
    KeyCode key;
    // Any other key that browse returns starts it again on the same loaded file.
    do {
      key = window.browse();
    } while (key != kbEsc && key != kbRightButton);
    window.close();
  } else {
    showMissingFile();
  }
  clearScreen();
  console().flush();
}

int runViewer(const std::vector<std::string>& arguments, const ConsoleOpener& openConsole,
              const std::string& configPath) {
  if (arguments.empty()) return 0;
  // Read before the console takes the terminal, so that a bad file's error
  // report reaches a terminal in its normal state.
  if (const std::optional<ConfigColors> colors = readConfigFile(configPath)) setConfiguredColors(colors->values);
  std::string error;
  // A refused console travels on as null, with its reason in `error`, for runOnConsole to report.
  std::unique_ptr<Console> opened = openConsole(error);
  return runOnConsole(std::move(opened), error, [&] {
    viewFile(arguments.front());
    return 0;
  });
}

}  // namespace ledgra
