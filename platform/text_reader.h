#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_handle.h"

namespace ledgra {

// Where a TextReader gets its bytes: a file descriptor or, in tests, memory.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `size` bytes; returns 0 at the end. Throws RuntimeError.
  virtual size_t read(char* buffer, size_t size) = 0;
  // Starts again from the first byte, where the source allows it.
  virtual void rewind() = 0;
  // Continues reading at byte `offset`; a source that cannot seek (a pipe)
  // throws RuntimeError.
  virtual void seek(uint64_t offset);
};

std::unique_ptr<ByteSource> fileSource(FileHandle handle, std::string name);
std::unique_ptr<ByteSource> memorySource(std::string bytes);

// Reads DOS and Unix text files as lines. A line ends at CR (a LF right after
// it belongs to the line end) or at LF; Ctrl+Z ends the file; a line keeps at
// most 255 characters and the rest of a longer one is skipped.
class TextReader {
 public:
  static constexpr size_t kMaxLine = 255;

  explicit TextReader(std::unique_ptr<ByteSource> source, size_t bufferSize = 1 << 16);

  // True when nothing more can be read: the physical end or a Ctrl+Z.
  bool atEnd();
  // Reads the next line into `line` (without its end). Returns false at the end.
  bool readLine(std::string& line);
  // Starts reading again from the first line.
  void rewind();
  // The byte offset in the source of the next unread character: the buffer's
  // block start plus the place in the buffer.
  uint64_t position() const { return bufferStart_ + pos_; }
  // Continues reading at `offset` (a value `position` gave): the buffer is
  // filled again from that byte on, unless the buffer still holds it.
  void seek(uint64_t offset);

 private:
  bool fill();
  // Consumes the LF of a CR LF pair, refilling the buffer if needed.
  void skipLineFeedAfterCarriageReturn();

  std::unique_ptr<ByteSource> source_;
  std::vector<char> buffer_;
  uint64_t bufferStart_ = 0;  // source offset of buffer_[0]
  size_t pos_ = 0;
  size_t end_ = 0;
  bool sawEndOfFile_ = false;  // Ctrl+Z or physical end reached
};

// Opens a text file for reading; an empty name reads standard input.
TextReader openTextInput(const std::string& name, size_t bufferSize = 1 << 16);

}  // namespace ledgra
