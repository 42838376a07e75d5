#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ledgra {

// Error numbers of the run-time library's error report; the number is also
// the program's exit code.
enum DosError : int {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kReadError = 100,
  kWriteError = 101,
  kFileNotOpen = 103,
  kInvalidNumericFormat = 106,
  kHeapOverflow = 203,
  kUnexpectedFailure = 217,  // a library failure with no error number of its own
};

// An input/output failure that the program does not handle itself. It travels
// up to the program's guard, which prints the one-line report and exits with
// `number`.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, const std::string& text)
      : std::runtime_error(text), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// The DOS error number for an errno value of a failed open, read or write.
int dosErrorFromErrno(int err, bool writing = false);

// Words for a DOS error number, used in the report line.
const char* dosErrorText(int number);

// Throws the RuntimeError for errno `err` on the named file.
[[noreturn]] void throwFileError(int err, const std::string& fileName,
                                 bool writing = false);

// The same for a failed open of the file at `path`: a file missing because
// its directory is missing is "path not found", as DOS reports it.
[[noreturn]] void throwOpenError(int err, const std::string& path, bool writing = false);

// The report line itself: "Runtime error N: TEXT".
std::string runtimeErrorLine(const RuntimeError& error);

// Runs `body` and turns an unhandled RuntimeError into the one-line report on
// standard error, its number becoming the exit code; running out of memory is
// reported the same way as a heap overflow. The line begins with the name of
// `program` ("ZvTU: Runtime error 2: file not found: in.txt"), so that a
// script running several programs shows which one failed; control bytes of
// the names in it are written visibly (platform/visible_text.h).
int runGuarded(std::string_view program, const std::function<int()>& body);

}  // namespace ledgra
