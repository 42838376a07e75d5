#pragma once

#include <cstddef>
#include <memory>

namespace ledgra {

// A block of bytes for reading or writing a file, left uninitialised: it is
// always filled before it is read, and clearing a large buffer would be
// most of the work a tool does on a small file.
class ByteBuffer {
 public:
  explicit ByteBuffer(size_t size) : bytes_(std::make_unique_for_overwrite<char[]>(size)), size_(size) {}

  char* data() { return bytes_.get(); }
  const char* data() const { return bytes_.get(); }
  size_t size() const { return size_; }
  char& operator[](size_t i) { return bytes_[i]; }
  char operator[](size_t i) const { return bytes_[i]; }

 private:
  std::unique_ptr<char[]> bytes_;
  size_t size_;
};

}  // namespace ledgra
