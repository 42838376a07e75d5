#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_buffer.h"
#include "platform/file_handle.h"
#include "platform/runtime_error.h"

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
  // The name messages give the source by.
  virtual std::string displayName() const { return "the input"; }
};

std::unique_ptr<ByteSource> fileSource(FileHandle handle, std::string name);
std::unique_ptr<ByteSource> memorySource(std::string bytes);

// A line longer than the reader's limit. It is refused, never cut; the text
// names the file and the line ("line 12 of in.txt is longer than ...").
class LineTooLong : public RuntimeError {
 public:
  LineTooLong(const std::string& fileName, uint64_t lineNumber, size_t limit);
};

// Reads DOS and Unix text files as lines. A line ends at CR (a LF right after
// it belongs to the line end) or at LF; Ctrl+Z ends the file. Lines of any
// length are read whole up to kMaxLine characters (64 MB); a longer line is
// refused with LineTooLong rather than cut.
class TextReader {
 public:
  static constexpr size_t kMaxLine = size_t{64} << 20;

  explicit TextReader(std::unique_ptr<ByteSource> source, size_t bufferSize = 1 << 16);

  // True when nothing more can be read: the physical end or a Ctrl+Z.
  bool atEnd();
  // Reads the next line into `line` (without its end). Returns false at the end.
  bool readLine(std::string& line);
  // The same without a copy: `line` shows the line in the reader's own
  // memory and stays valid until the next call on this reader.
  bool nextLine(std::string_view& line);
  // Lowers the longest line accepted below kMaxLine, so that tests can reach
  // the refusal with small inputs.
  void setLineLimit(size_t limit) { lineLimit_ = limit; }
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
  // Ends the line at the stop byte at pos_ (CR, LF or Ctrl+Z).
  void passLineEnd();
  // Reads the rest of a line that runs past the buffer into longLine_.
  std::string_view readSpanningLine(uint64_t start);
  // Counts the line just read when it is a line never read before (a seek
  // back re-reads lines already counted), and refuses it when it is too long.
  void countLine(uint64_t start, size_t length);
  [[noreturn]] void refuseLine(uint64_t start) const;

  std::unique_ptr<ByteSource> source_;
  ByteBuffer buffer_;
  std::vector<uint64_t> stopMap_;  // where the line ends in buffer_ lie
  uint64_t bufferStart_ = 0;  // source offset of buffer_[0]
  size_t pos_ = 0;
  size_t end_ = 0;
  bool sawEndOfFile_ = false;  // Ctrl+Z or physical end reached
  // Kept apart in memory: stored side by side, the compiler joins their
  // updates into one wide store that the next line's reads wait for.
  uint64_t countedUpTo_ = 0;   // the position after the last counted line
  std::string longLine_;       // a line that did not fit in the buffer
  size_t lineLimit_ = kMaxLine;
  uint64_t linesCounted_ = 0;  // lines read from the start, for messages
};

// Opens a text file for reading; an empty name reads standard input.
TextReader openTextInput(const std::string& name, size_t bufferSize = 1 << 16);

}  // namespace ledgra
