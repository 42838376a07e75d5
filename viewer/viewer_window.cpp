#include "viewer/viewer_window.h"

#include "platform/console/console.h"
#include "platform/runtime_error.h"
#include "wind/save_stack.h"

namespace ledgra {
namespace {

constexpr int kTextRows = 23;

std::unique_ptr<FileLines> openSource(const std::string& name) {
  try {
    return std::make_unique<FileLines>(fileBytes(openForReading(name), name));
  } catch (const RuntimeError&) {
    return nullptr;
  }
}

}  // namespace

ViewerWindow::ViewerWindow() : BrowseWindow(1, 1, kTextRows, kScreenColumns) { setTitle(kTitle); }

void ViewerWindow::loadFile() {
  setStatusText("FileName : " + fileName_ + " loading...");
  open();
  console().flush();  // the screen is otherwise shown only while waiting for a key
  setLines(nullptr);
  source_ = openSource(fileName_);
  if (source_) {
    source_->hasLine(rows_ + 1);  // the first page, found while the status says so
    setLines(source_.get());
  }
  popSavedArea();
  setStatusText("FileName : " + fileName_);
  open();
}

}  // namespace ledgra
