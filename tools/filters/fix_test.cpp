#include "tools/filters/fix.h"

#include <gtest/gtest.h>

namespace ledgra {
namespace {

// Gives `first` on the first pass and `second` after every rewind, as a file
// that changes between the passes would.
class ChangingSource : public ByteSource {
 public:
  ChangingSource(std::string first, std::string second)
      : current_(std::move(first)), second_(std::move(second)) {}
  size_t read(char* buffer, size_t size) override {
    const size_t count = std::min(size, current_.size() - pos_);
    current_.copy(buffer, count, pos_);
    pos_ += count;
    return count;
  }
  void rewind() override {
    current_ = second_;
    pos_ = 0;
  }

 private:
  std::string current_, second_;
  size_t pos_ = 0;
};

TEST(FixFields, InputChangedBetweenPassesKeepsTheFirstWidths) {
  TextReader input(std::make_unique<ChangingSource>("a b\nccc d\n", "a b\nlonger d\nq\n"));
  std::string written;
  TextWriter output(stringSink(written));
  fixFields(FixRecord{}, input, output);
  output.close();
  // Widths 3 and 1 from the first pass; the longer field is written whole.
  EXPECT_EQ(written, "a  b\r\nlongerd\r\nq  \r\n");
}

}  // namespace
}  // namespace ledgra
