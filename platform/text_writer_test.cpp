/*
 * Checks that TextWriter keeps the byte order for texts smaller and larger than its buffer, and
 * that a failed write reaches the caller of close().
 */
#include "platform/text_writer.h"

#include <gtest/gtest.h>

#include "platform/runtime_error.h"

namespace ledgra {
namespace {

TEST(TextWriter, BuffersAcrossSmallAndLargeWrites) {
  std::string written;
  TextWriter writer(stringSink(written), 16);
  writer.writeLine("short");
  writer.write(std::string(40, 'x'));
  writer.writeLine("");
  writer.close();
  EXPECT_EQ(written, "short\r\n" + std::string(40, 'x') + "\r\n");
}

TEST(TextWriter, FullDiskIsError101) {
  TextWriter writer = createTextOutput("/dev/full");
  // The six bytes wait in the buffer, so the error of /dev/full first shows when close() flushes.
  writer.writeLine("data");
  try {
    writer.close();
    FAIL();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), kWriteError);
  }
}

}  // namespace
}  // namespace ledgra
