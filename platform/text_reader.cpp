#include "platform/text_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/runtime_error.h"

namespace ledgra {
namespace {

constexpr char kCarriageReturn = 13;
constexpr char kLineFeed = 10;
constexpr char kEndOfFile = 26;

class FileSource : public ByteSource {
 public:
  FileSource(FileHandle handle, std::string name)
      : handle_(std::move(handle)), name_(std::move(name)) {}

  size_t read(char* buffer, size_t size) override {
    for (;;) {
      const ssize_t got = ::read(handle_.fd(), buffer, size);
      if (got >= 0) return static_cast<size_t>(got);
      if (errno != EINTR) throwFileError(errno, displayName());
    }
  }

  void rewind() override { seek(0); }

  void seek(uint64_t offset) override {
    if (::lseek(handle_.fd(), static_cast<off_t>(offset), SEEK_SET) < 0)
      throwFileError(errno, displayName());
  }

 private:
  std::string displayName() const { return name_.empty() ? "standard input" : name_; }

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
  void seek(uint64_t offset) override { pos_ = std::min<uint64_t>(offset, bytes_.size()); }

 private:
  std::string bytes_;
  size_t pos_ = 0;
};

// Marks the bytes that end a line or the file.
struct StopTable {
  bool stops[256] = {};
  constexpr StopTable() {
    stops[static_cast<unsigned char>(kCarriageReturn)] = true;
    stops[static_cast<unsigned char>(kLineFeed)] = true;
    stops[static_cast<unsigned char>(kEndOfFile)] = true;
  }
};
constexpr StopTable kStops;

}  // namespace

void ByteSource::seek(uint64_t) { throw RuntimeError(kReadError, "input cannot seek"); }

std::unique_ptr<ByteSource> fileSource(FileHandle handle, std::string name) {
  return std::make_unique<FileSource>(std::move(handle), std::move(name));
}

std::unique_ptr<ByteSource> memorySource(std::string bytes) {
  return std::make_unique<MemorySource>(std::move(bytes));
}

TextReader::TextReader(std::unique_ptr<ByteSource> source, size_t bufferSize)
    : source_(std::move(source)), buffer_(bufferSize < 1 ? 1 : bufferSize) {}

bool TextReader::fill() {
  if (sawEndOfFile_) return false;
  bufferStart_ += end_;
  pos_ = 0;
  end_ = source_->read(buffer_.data(), buffer_.size());
  if (end_ == 0) sawEndOfFile_ = true;
  return end_ > 0;
}

bool TextReader::atEnd() {
  if (pos_ == end_ && !fill()) return true;
  if (buffer_[pos_] == kEndOfFile) {
    sawEndOfFile_ = true;
    bufferStart_ += pos_;  // position stays on the Ctrl+Z
    pos_ = end_ = 0;
    return true;
  }
  return false;
}

void TextReader::skipLineFeedAfterCarriageReturn() {
  if (pos_ == end_ && !fill()) return;
  if (buffer_[pos_] == kLineFeed) ++pos_;
}

bool TextReader::readLine(std::string& line) {
  line.clear();
  if (atEnd()) return false;
  for (;;) {
    if (pos_ == end_ && !fill()) return true;
    const char* data = buffer_.data();
    size_t stop = pos_;
    while (stop < end_ && !kStops.stops[static_cast<unsigned char>(data[stop])]) ++stop;
    const size_t room = kMaxLine - line.size();
    line.append(data + pos_, std::min(room, stop - pos_));
    pos_ = stop;
    if (stop == end_) continue;
    const char stopChar = data[stop];
    if (stopChar == kEndOfFile) return true;  // left in place: atEnd sees it
    ++pos_;
    if (stopChar == kCarriageReturn) skipLineFeedAfterCarriageReturn();
    return true;
  }
}

void TextReader::rewind() {
  source_->rewind();
  bufferStart_ = 0;
  pos_ = end_ = 0;
  sawEndOfFile_ = false;
}

void TextReader::seek(uint64_t offset) {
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
