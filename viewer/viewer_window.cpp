#include "viewer/viewer_window.h"

#include <optional>

#include "platform/console/console.h"
#include "platform/runtime_error.h"
#include "platform/text_reader.h"
#include "wind/save_stack.h"

namespace ledgra {
namespace {

constexpr int kTextRows = 23;

std::optional<TextReader> openSource(const std::string& name) {
  try {
    return openTextInput(name);
  } catch (const RuntimeError&) {
    return std::nullopt;
  }
}

}  // namespace

ViewerWindow::ViewerWindow() : BrowseWindow(1, 1, kTextRows, kScreenColumns) { setTitle(kTitle); }

void ViewerWindow::loadFile() {
  setStatusText("FileName : " + fileName_ + " loading...");
  open();
  console().flush();  // the screen is otherwise shown only while waiting for a key
  if (std::optional<TextReader> source = openSource(fileName_)) {
    std::string line;
    while (source->readLine(line)) addTopic(line);
  }
  if (width_ > widthLimit_) width_ = widthLimit_;
  popSavedArea();
  setStatusText("FileName : " + fileName_);
  open();
}

}  // namespace ledgra
