#pragma once

#include <optional>
#include <string>

#include "tools/frame/record_codec.h"

namespace ledgra {

// How reading a directive file ended.
struct LoadedDirective {
  enum class Status { kLoaded, kMissing, kUnreadable };
  Status status = Status::kMissing;
  int ioError = 0;    // the result number when unreadable
  RecordBytes bytes;  // exactly the record's size when loaded
};

// Reads the record of `size` bytes from `name`. A name that is not a file
// (missing, or a directory) is missing; a file that cannot be opened, or
// holds fewer or more bytes than the record, is unreadable with its result
// number.
LoadedDirective readDirectiveFile(const std::string& name, size_t size);

// Creates `name` anew (a file of that name is replaced) holding exactly
// `bytes`. A failure is a run-time error.
void writeDirectiveFile(const std::string& name, const RecordBytes& bytes);

// Moves the directive file `from` to `to`, also onto another file system.
// A failure is a run-time error.
void moveDirectiveFile(const std::string& from, const std::string& to, const RecordBytes& bytes);

// `name` as a record's name field can hold it (79 characters): as it is
// when it fits, else relative to the current directory when that fits,
// else nothing.
std::optional<std::string> recordFileName(const std::string& name);

}  // namespace ledgra
