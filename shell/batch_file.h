#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_handle.h"

namespace ledgra {

// The script of command lines that the shell records while it is open, so
// that `sh NAME.BAT` repeats the runs. The shell only ever appends to it:
// an existing file is extended, never replaced.
class BatchFile {
 public:
  // Opens `name` for appending, first removing an end-of-file mark (Ctrl+Z)
  // found in its last 128 bytes together with everything after it; a file
  // that does not exist is created. A failure is a run-time error.
  void open(const std::string& name);
  bool isOpen() const { return handle_.isOpen(); }
  // True when the last open made the file: it did not exist before.
  bool created() const { return created_; }
  // Appends `line` and a line feed at once, so that every line ran is on
  // disk even if the shell ends abruptly. A failure is a run-time error.
  void writeLine(std::string_view line);
  void close();

 private:
  std::string name_;
  FileHandle handle_;
  bool created_ = false;
};

// The first lines of a batch file the shell creates, so that `sh NAME.BAT`
// run from any folder repeats the runs where they ran and stops at the
// first command that fails, with its exit code: "#!/bin/sh", "set -e" and a
// change to `dir` quoted for /bin/sh.
std::vector<std::string> batchScriptHeader(const std::string& dir);

// The batch file's name for a picked name: its extension, if any, replaced
// by ".BAT" ("DAILY.TXT" gives "DAILY.BAT", "jobs/daily" "jobs/daily.BAT").
std::string batchNameFor(const std::string& picked);

// The first free numbered directive name beside the batch file: directory
// and base name of `batchName`, then `ext` and 1, 2, 3, ...; a number is
// free when nothing of that name exists, not even a directory. The
// numbers go on past the three characters a DOS extension could hold.
std::string makeBatchDirectiveName(const std::string& batchName, const std::string& ext);

}  // namespace ledgra
