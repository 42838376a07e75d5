/*
 * Turns failed system calls and library exceptions into numbered errors that end the program with
 * one line on standard error. An errno value is mapped to a DOS number and the number to its
 * words, and both are thrown with the file name as a RuntimeError. The guard around the program's
 * body catches it, prints the line and returns the number as the exit code.
 */
#include "platform/runtime_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <new>

#include "platform/visible_text.h"

namespace ledgra {

int dosErrorFromErrno(int err, bool writing) {
  switch (err) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
      return kAccessDenied;
    case EBADF:
      return kFileNotOpen;
    default:
      // Only here does the direction matter: EIO gives 100 on a read and 101 on a write, and so
      // does an errno not listed above.
      return writing ? kWriteError : kReadError;
  }
}

const char* dosErrorText(int number) {
  switch (number) {
    case kFileNotFound: return "file not found";
    case kPathNotFound: return "path not found";
    case kTooManyOpenFiles: return "too many open files";
    case kAccessDenied: return "file access denied";
    case kReadError: return "disk read error";
    case kWriteError: return "disk write error";
    case kFileNotOpen: return "file not open";
    case kInvalidNumericFormat: return "invalid numeric format";
    case kHeapOverflow: return "heap overflow";
    case kUnexpectedFailure: return "unexpected failure";
    default: return "input/output error";
  }
}

namespace {

// A file that is missing because its directory is: DOS calls that a path
// that is not found rather than a file.
bool directoryMissing(const std::string& fileName) {
  const size_t slash = fileName.find_last_of('/');
  // A bare name lies in the current directory and "/x" in the root, so there is no directory part
  // to check.
  if (slash == std::string::npos || slash == 0) return false;
  struct stat info {};
  // A parent that exists but is no directory counts as missing too.
  return ::stat(fileName.substr(0, slash).c_str(), &info) != 0 || !S_ISDIR(info.st_mode);
}

}  // namespace

void throwFileError(int err, const std::string& fileName, bool writing) {
  const int number = dosErrorFromErrno(err, writing);
  throw RuntimeError(number, std::string(dosErrorText(number)) + ": " + fileName);
}

void throwOpenError(int err, const std::string& path, bool writing) {
  if (err == ENOENT && directoryMissing(path))
    throw RuntimeError(kPathNotFound, std::string(dosErrorText(kPathNotFound)) + ": " + path);
  throwFileError(err, path, writing);
}

std::string runtimeErrorLine(const RuntimeError& error) {
  return "Runtime error " + std::to_string(error.number()) + ": " + error.what();
}

int runGuarded(std::string_view program, const std::function<int()>& body) {
  const auto report = [program](const RuntimeError& error) {
    // Flushed first so that output already printed comes before the report when both streams go to
    // one place.
    std::fflush(stdout);
    const std::string line = std::string(program) + ": " + visibleText(runtimeErrorLine(error)) + "\n";
    std::fputs(line.c_str(), stderr);
    return error.number();
  };
  // The order of the handlers matters: RuntimeError and bad_alloc are std::exceptions too, and the
  // last handler would give them 217 instead of their own numbers.
  try {
    return body();
  } catch (const RuntimeError& error) {
    return report(error);
  } catch (const std::bad_alloc&) {
    return report(RuntimeError(kHeapOverflow, dosErrorText(kHeapOverflow)));
  } catch (const std::exception& error) {
    // No thread to be had and the like: said, never a silent abort.
    return report(RuntimeError(kUnexpectedFailure, std::string(dosErrorText(kUnexpectedFailure)) + ": " + error.what()));
  }
}

}  // namespace ledgra
