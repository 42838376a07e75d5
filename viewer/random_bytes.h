#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/file_handle.h"

namespace ledgra {

// The bytes of a file read at any offset, so that the viewer holds only the
// parts it shows.
class RandomBytes {
 public:
  virtual ~RandomBytes() = default;
  // Reads up to `size` bytes from `offset` on, and none only at the end of
  // the file (a pipe gives what has come). A read error is a RuntimeError.
  virtual size_t readAt(uint64_t offset, char* buffer, size_t size) = 0;
};

// A regular file or a disk is read in place; a pipe or another device that
// cannot seek is kept in memory as far as it has been read.
std::unique_ptr<RandomBytes> fileBytes(FileHandle handle, std::string name);

// Bytes held in memory, for tests.
std::unique_ptr<RandomBytes> memoryBytes(std::string bytes);

}  // namespace ledgra
