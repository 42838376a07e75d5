/*
 * Checks the mapping from errno to DOS numbers, the split between a missing file and a missing
 * directory, and the wording of the report line.
 */
#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace ledgra {
namespace {

TEST(RuntimeError, ErrnoMapsOntoDosNumbers) {
  // EIO appears with both directions because its number depends on the flag.
  const struct {
    int err;
    bool writing;
    int number;
  } cases[] = {
      {ENOENT, false, 2}, {ENOTDIR, false, 3}, {EMFILE, false, 4}, {EACCES, false, 5},
      {EISDIR, false, 5}, {EIO, false, 100},   {ENOSPC, true, 101}, {EIO, true, 101},
      {EBADF, false, 103},
  };
  for (const auto& c : cases) EXPECT_EQ(dosErrorFromErrno(c.err, c.writing), c.number) << c.err;
}

// The errno passed in is ENOENT throughout, so the number depends on the parent alone: /tmp is
// there, /tmp/no-such-dir-here should not be, and /etc/passwd is a file rather than a directory.
TEST(RuntimeError, MissingDirectoryIsPathNotFound) {
  const struct {
    const char* name;
    int number;
  } cases[] = {
      {"/tmp/no-such-file-here.txt", kFileNotFound},
      {"no-such-file-here.txt", kFileNotFound},
      {"/tmp/no-such-dir-here/file.txt", kPathNotFound},
      {"/etc/passwd/file.txt", kPathNotFound},
  };
  for (const auto& c : cases) {
    try {
      throwOpenError(ENOENT, c.name);
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), c.number) << c.name;
    }
  }
}

TEST(RuntimeError, ReportLineNamesNumberAndFile) {
  try {
    throwFileError(ENOENT, "data.txt");
  } catch (const RuntimeError& error) {
    EXPECT_EQ(runtimeErrorLine(error), "Runtime error 2: file not found: data.txt");
  }
}

}  // namespace
}  // namespace ledgra
