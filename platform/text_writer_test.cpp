#include "platform/text_writer.h"

#include <gtest/gtest.h>

#include "platform/runtime_error.h"

namespace ledgra {
namespace {

class StringSink : public ByteSink {
 public:
  explicit StringSink(std::string& target) : target_(target) {}
  void write(const char* data, size_t size) override { target_.append(data, size); }
  void close() override {}

 private:
  std::string& target_;
};

TEST(TextWriter, BuffersAcrossSmallAndLargeWrites) {
  std::string written;
  TextWriter writer(std::make_unique<StringSink>(written), 16);
  writer.writeLine("short");
  writer.write(std::string(40, 'x'));
  writer.writeLine("");
  writer.close();
  EXPECT_EQ(written, "short\r\n" + std::string(40, 'x') + "\r\n");
}

TEST(TextWriter, FullDiskIsError101) {
  TextWriter writer = createTextOutput("/dev/full");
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
