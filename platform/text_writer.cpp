/*
 * Collects text in a buffer and passes it on to a byte sink, which is a file descriptor, a device
 * or a string. A text that does not fit makes writeSlow flush first, so bytes reach the sink in
 * the order they were written. Sink errors come out of whichever call empties the buffer, or out
 * of close(); a caller has to call close() to learn whether the last bytes went out.
 */
#include "platform/text_writer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/device_output.h"
#include "platform/output_in_place.h"
#include "platform/runtime_error.h"
#include "platform/stream_names.h"

namespace ledgra {
namespace {

class FileSink : public ByteSink {
 public:
  FileSink(FileHandle handle, std::string name, bool firstByteLeft = false)
      : handle_(std::move(handle)), name_(std::move(name)) {
    if (firstByteLeft) leftByte_.emplace(handle_.fd());
  }

  void write(const char* data, size_t size) override {
    // The system call may take fewer bytes than asked, so the loop goes on behind the part already
    // written. EINTR means a signal came before any byte was taken, and the same piece is tried
    // again.
    while (size > 0) {
      const ssize_t done = ::write(handle_.fd(), data, size);
      if (done < 0) {
        if (errno == EINTR) continue;
        throwFileError(errno, displayName(), true);
      }
      if (leftByte_ && done > 0) writtenOver();
      data += done;
      size -= static_cast<size_t>(done);
    }
  }

  void close() override {
    // Still set here means that no byte was ever written, so the file has to be emptied while its
    // handle is open.
    if (leftByte_) {
      const int err = leftByte_->empty();
      leftByte_.reset();
      if (err) throwFileError(err, displayName(), true);
    }
    if (const int err = handle_.close()) throwFileError(err, displayName(), true);
  }

 private:
  std::string displayName() const { return outputDisplayName(name_); }
  void writtenOver() {
    leftByte_->writtenOver();
    leftByte_.reset();
  }

  FileHandle handle_;
  std::string name_;
  // Declared last so that it empties the file before the handle closes it.
  std::optional<LeftFirstByte> leftByte_;
};

class StringSink : public ByteSink {
 public:
  explicit StringSink(std::string& bytes) : bytes_(bytes) {}
  void write(const char* data, size_t size) override { bytes_.append(data, size); }
  void close() override {}

 private:
  std::string& bytes_;
};

}  // namespace

std::unique_ptr<ByteSink> fileSink(FileHandle handle, std::string name) {
  return std::make_unique<FileSink>(std::move(handle), std::move(name));
}

std::unique_ptr<ByteSink> stringSink(std::string& bytes) { return std::make_unique<StringSink>(bytes); }

TextWriter::TextWriter(std::unique_ptr<ByteSink> sink, size_t bufferSize)
    : sink_(std::move(sink)), buffer_(std::max<size_t>(bufferSize, 16)) {}

TextWriter::~TextWriter() {
  try {
    flush();
  } catch (...) {
  }
}

// Reached when a text exceeds the room left. A text at least as large as the buffer then goes to
// the sink uncopied, and a shorter one starts the buffer anew. With 7 of 16 bytes used, a text of
// 40 bytes sends the 7 and then the 40.
void TextWriter::writeSlow(std::string_view text) {
  flush();
  if (text.size() >= buffer_.size()) {
    sink_->write(text.data(), text.size());
    return;
  }
  std::copy(text.begin(), text.end(), buffer_.data());
  used_ = text.size();
}

void TextWriter::flush() {
  if (!sink_ || used_ == 0) return;
  const size_t count = used_;
  // Cleared before the write: if the sink throws, the destructor's flush must not send the same
  // bytes again.
  used_ = 0;
  sink_->write(buffer_.data(), count);
}

void TextWriter::close() {
  if (!sink_) return;
  flush();
  // Moving the sink out first makes a second close() and the destructor do nothing, even when
  // closing throws.
  auto sink = std::move(sink_);
  sink->close();
}

TextWriter createTextOutput(const std::string& name, ExistingFile existing) {
  if (name.empty() || name == "CON")
    return TextWriter(fileSink(FileHandle(STDOUT_FILENO, false), ""));
  if (auto device = openDeviceSink(name)) return TextWriter(std::move(device));
  if (existing == ExistingFile::cut) return TextWriter(fileSink(createForWriting(name), name));
  bool firstByteLeft = false;
  FileHandle handle = openForWritingOver(name, firstByteLeft);
  return TextWriter(std::make_unique<FileSink>(std::move(handle), name, firstByteLeft));
}

}  // namespace ledgra
