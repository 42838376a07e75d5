#pragma once

#include <string>

#include "platform/file_handle.h"

namespace ledgra {

// Opens a data output to be written from its start. An existing regular
// file is cut to its first byte rather than to nothing: ext4 and btrfs take
// a file cut to nothing and written again for a replaced file and send all
// of it to the disk when it is closed, and the next run's cut waits for
// that; for a job run again into the same output that costs more than the
// job. (XFS does the same after any cut, so there nothing changes.) The first write goes over the byte left, so from then on the file
// holds only new text. `firstByteLeft` says whether a byte was left: the
// writer then holds a LeftFirstByte until its first write. Throws
// RuntimeError as createForWriting does.
FileHandle openForWritingOver(const std::string& name, bool& firstByteLeft);

// An output's old first byte while it is still there. It goes when the file
// is written to (writtenOver) and otherwise when this ends (the file is
// emptied), and a signal that ends the program first empties the file too,
// so that no run leaves the byte behind unless it is killed outright.
class LeftFirstByte {
 public:
  explicit LeftFirstByte(int fd);
  ~LeftFirstByte();
  LeftFirstByte(const LeftFirstByte&) = delete;
  LeftFirstByte& operator=(const LeftFirstByte&) = delete;

  // The first write went over the byte: nothing more to do.
  void writtenOver();
  // Empties the file now; returns the errno of a failure, 0 when fine.
  int empty();

 private:
  int fd_;
};

}  // namespace ledgra
