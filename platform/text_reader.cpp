/*
 * Splits a stream of bytes into lines through one buffer that is refilled block by block. Each
 * refill also marks where the line ends and Ctrl+Z lie, so that finding the end of a line is a
 * jump to the next mark. A line that ends inside the buffer is handed out as a view of it; one
 * that crosses a refill is gathered in a separate string. The block's start plus the place in the
 * block is the source offset, which seeking and line counting both rely on, so the two must change
 * together.
 */
#include "platform/text_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/line_scan.h"
#include "platform/runtime_error.h"
#include "platform/stream_names.h"

namespace ledgra {
namespace {

class FileSource : public ByteSource {
 public:
  FileSource(FileHandle handle, std::string name)
      : handle_(std::move(handle)), name_(std::move(name)) {}

  size_t read(char* buffer, size_t size) override {
    for (;;) {
      const ssize_t got = ::read(handle_.fd(), buffer, size);
      if (got >= 0) return static_cast<size_t>(got);
      // A read interrupted by a signal is tried again; other failures end in a RuntimeError.
      if (errno != EINTR) throwFileError(errno, displayName());
    }
  }

  void rewind() override { seek(0); }

  void seek(uint64_t offset) override {
    // On a pipe lseek fails with ESPIPE, which is reported as a disk read error (100).
    if (::lseek(handle_.fd(), static_cast<off_t>(offset), SEEK_SET) < 0)
      throwFileError(errno, displayName());
  }

  std::string displayName() const override { return inputDisplayName(name_); }

 private:
  FileHandle handle_;
  std::string name_;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string bytes) : bytes_(std::move(bytes)) {}
  size_t read(char* buffer, size_t size) override {
    const size_t count = std::min(size, bytes_.size() - pos_);
    std::memcpy(buffer, bytes_.data() + pos_, count);
    pos_ += count;
    return count;
  }
  void rewind() override { pos_ = 0; }
  // Clamped so that pos_ stays within the bytes and the subtraction in read cannot wrap around.
  void seek(uint64_t offset) override { pos_ = std::min<uint64_t>(offset, bytes_.size()); }

 private:
  std::string bytes_;
  size_t pos_ = 0;
};

}  // namespace

void ByteSource::seek(uint64_t) { throw RuntimeError(kReadError, "input cannot seek"); }

LineTooLong::LineTooLong(const std::string& fileName, uint64_t lineNumber, size_t limit)
    : RuntimeError(kReadError, (lineNumber > 0 ? "line " + std::to_string(lineNumber) : std::string("a line")) +
                                   " of " + fileName + " is longer than " + std::to_string(limit) +
                                   " characters") {}

std::unique_ptr<ByteSource> fileSource(FileHandle handle, std::string name) {
  return std::make_unique<FileSource>(std::move(handle), std::move(name));
}

std::unique_ptr<ByteSource> memorySource(std::string bytes) {
  return std::make_unique<MemorySource>(std::move(bytes));
}

// A buffer of no bytes would make a read return 0 and look like the end, so the size is at least
// one.
TextReader::TextReader(std::unique_ptr<ByteSource> source, size_t bufferSize)
    : source_(std::move(source)), buffer_(bufferSize < 1 ? 1 : bufferSize), stopMap_(stopMapWords(buffer_.size())) {}

bool TextReader::fill() {
  if (sawEndOfFile_) return false;
  // Must come before end_ is overwritten: the old block's length moves the start on to the new
  // block.
  bufferStart_ += end_;
  pos_ = 0;
  end_ = source_->read(buffer_.data(), buffer_.size());
  if (end_ == 0) sawEndOfFile_ = true;
  markLineStops(buffer_.data(), end_, stopMap_.data());
  return end_ > 0;
}

bool TextReader::atEnd() {
  if (pos_ == end_ && !fill()) return true;
  if (buffer_[pos_] == kEndOfFile) {
    sawEndOfFile_ = true;
    bufferStart_ += pos_;  // position stays on the Ctrl+Z
    // With the buffer empty and the flag set, later calls return true again, and a seek back goes
    // to the source.
    pos_ = end_ = 0;
    return true;
  }
  return false;
}

void TextReader::skipLineFeedAfterCarriageReturn() {
  if (pos_ == end_ && !fill()) return;
  if (buffer_[pos_] == kLineFeed) ++pos_;
}

void TextReader::passLineEnd() {
  const char stopChar = buffer_[pos_];
  if (stopChar == kEndOfFile) return;  // left in place: atEnd sees it
  ++pos_;
  if (stopChar == kCarriageReturn) skipLineFeedAfterCarriageReturn();
}

bool TextReader::nextLine(std::string_view& line) {
  if (atEnd()) return false;
  const uint64_t start = position();
  const char* data = buffer_.data();
  const size_t stop = nextLineStop(stopMap_.data(), pos_, end_);
  // A line whose end lies in the buffer is shown where it is; a CR that is
  // the buffer's last byte needs a refill to see a LF after it, and that
  // refill would overwrite the line.
  if (stop + 1 < end_ || (stop + 1 == end_ && data[stop] != kCarriageReturn)) {
    line = std::string_view(data + pos_, stop - pos_);
    pos_ = stop;
    passLineEnd();
  } else {
    line = readSpanningLine(start);
  }
  countLine(start, line.size());
  return true;
}

bool TextReader::readLine(std::string& line) {
  std::string_view view;
  if (!nextLine(view)) {
    line.clear();
    return false;
  }
  line.assign(view);
  return true;
}

std::string_view TextReader::readSpanningLine(uint64_t start) {
  longLine_.clear();
  for (;;) {
    const char* data = buffer_.data();
    const size_t stop = nextLineStop(stopMap_.data(), pos_, end_);
    // Checked before the append, so that the string never grows past the limit.
    if (longLine_.size() + (stop - pos_) > lineLimit_) refuseLine(start);
    longLine_.append(data + pos_, stop - pos_);
    pos_ = stop;
    if (stop < end_) {
      // This may refill the buffer, but the text is already copied.
      passLineEnd();
      return longLine_;
    }
    // The last line needs no line end: what was gathered so far is returned when the source has no
    // more.
    if (!fill()) return longLine_;
  }
}

void TextReader::countLine(uint64_t start, size_t length) {
  if (length > lineLimit_) refuseLine(start);
  if (start != countedUpTo_) return;
  ++linesCounted_;
  countedUpTo_ = position();
}

void TextReader::refuseLine(uint64_t start) const {
  // Only a line read in order from the start has a known number.
  const uint64_t lineNumber = start == countedUpTo_ ? linesCounted_ + 1 : 0;
  throw LineTooLong(source_->displayName(), lineNumber, lineLimit_);
}

void TextReader::rewind() {
  source_->rewind();
  bufferStart_ = 0;
  pos_ = end_ = 0;
  sawEndOfFile_ = false;
  linesCounted_ = countedUpTo_ = 0;
}

void TextReader::seek(uint64_t offset) {
  // With a block that starts at 100 and holds 50 bytes, offsets 100 to 149 only move pos_, while
  // 150 goes to the source.
  if (offset >= bufferStart_ && offset < bufferStart_ + end_) {
    pos_ = static_cast<size_t>(offset - bufferStart_);
    return;
  }
  // The buffer is filled from the offset on, so that seeking back to the
  // same offset again finds it in the buffer.
  source_->seek(offset);
  bufferStart_ = offset;
  pos_ = end_ = 0;
  sawEndOfFile_ = false;
  fill();
}

TextReader openTextInput(const std::string& name, size_t bufferSize) {
  if (name.empty())
    return TextReader(fileSource(FileHandle(STDIN_FILENO, false), ""), bufferSize);
  return TextReader(fileSource(openForReading(name), name), bufferSize);
}

}  // namespace ledgra
