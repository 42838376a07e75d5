#pragma once

#include <memory>
#include <string>

#include "viewer/file_lines.h"
#include "wind/browse_window.h"

namespace ledgra {

// The viewer's full-screen browse window over one text file.
class ViewerWindow : public BrowseWindow {
 public:
  static constexpr const char* kTitle = "ZvView 2.0a";

  // A window over the whole 80 x 25 screen: 23 text rows of 76 columns.
  ViewerWindow();

  const std::string& fileName() const { return fileName_; }
  void setFileName(std::string name) { fileName_ = std::move(name); }

  // Shows the empty window with a loading status, opens the file and finds
  // its first page of lines (a file that cannot be opened gives none), then
  // shows the window again on line 1, column 1. The rest of the file is
  // read as the keys reach it; a read error after the open is a run-time
  // error.
  void loadFile();

 private:
  std::string fileName_;
  std::unique_ptr<FileLines> source_;
};

}  // namespace ledgra
