#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_buffer.h"
#include "platform/file_handle.h"

namespace ledgra {

// Where a TextWriter's bytes go: a file descriptor or, in tests, memory.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all bytes or throws RuntimeError (101 for a full disk).
  virtual void write(const char* data, size_t size) = 0;
  // Finishes the sink; throws RuntimeError when the close reports an error.
  virtual void close() = 0;
};

std::unique_ptr<ByteSink> fileSink(FileHandle handle, std::string name);
// Appends everything written to `bytes`, which must outlive the sink.
std::unique_ptr<ByteSink> stringSink(std::string& bytes);

// Buffered text output; every line ends with CR LF. Writes are checked when
// the buffer goes out and when the file is closed.
class TextWriter {
 public:
  explicit TextWriter(std::unique_ptr<ByteSink> sink, size_t bufferSize = 1 << 16);
  TextWriter(TextWriter&&) = default;
  TextWriter& operator=(TextWriter&&) = default;
  // Pushes out what is buffered; errors are dropped here, as the program is
  // already ending on another error when this runs without close().
  ~TextWriter();

  void write(std::string_view text) {
    if (text.size() > buffer_.size() - used_) {
      writeSlow(text);
      return;
    }
    std::copy(text.begin(), text.end(), buffer_.data() + used_);
    used_ += text.size();
  }
  // One byte, without the call a copy of unknown length costs.
  void put(char c) {
    if (used_ == buffer_.size()) {
      writeSlow(std::string_view(&c, 1));
      return;
    }
    buffer_.data()[used_++] = c;
  }
  void endLine() {
    if (buffer_.size() - used_ < 2) {
      writeSlow("\r\n");
      return;
    }
    buffer_.data()[used_] = '\r';
    buffer_.data()[used_ + 1] = '\n';
    used_ += 2;
  }
  void writeLine(std::string_view text) {
    write(text);
    endLine();
  }
  void flush();
  void close();

 private:
  void writeSlow(std::string_view text);

  std::unique_ptr<ByteSink> sink_;
  ByteBuffer buffer_;
  size_t used_ = 0;
};

// What becomes of a file that an output replaces.
enum class ExistingFile {
  cut,          // cut to nothing when opened
  writtenOver,  // written over from its start (platform/output_in_place.h)
};

// Creates a text output file; an empty name or "CON" writes standard output,
// "LST" and "AUX" the printer and the serial port (platform/device_output.h).
TextWriter createTextOutput(const std::string& name, ExistingFile existing = ExistingFile::cut);

}  // namespace ledgra
