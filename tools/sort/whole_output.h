#pragma once

#include <optional>
#include <string>

#include "platform/file_handle.h"
#include "platform/text_writer.h"

namespace ledgra {

// An output text file that appears whole or not at all: the lines go to an
// unnamed file beside it, which takes the output's place (keeping an
// existing file's permissions) only when `commit` is called, so a failure
// or a full disk leaves the output as it was. Devices, standard output,
// files that are not regular files and folders that cannot hold an unnamed
// file are written in place.
class WholeOutput {
 public:
  // Throws RuntimeError when the output cannot be created, as
  // createTextOutput does.
  explicit WholeOutput(const std::string& name);
  TextWriter& writer() { return *writer_; }
  // Writes out what is buffered and puts the file in place; throws
  // RuntimeError when that fails (101 for a full disk).
  void commit();

 private:
  // The unnamed file beside the output; false where the output is written
  // in place.
  bool openBeside(const std::string& name);

  std::string name_;
  std::string target_;     // the file the output replaces; empty: in place
  std::string directory_;  // where target_ lies
  FileHandle unnamed_;     // the unnamed file, kept open to give it a name
  std::optional<TextWriter> writer_;
};

}  // namespace ledgra
