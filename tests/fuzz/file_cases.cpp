/*
 * Runs the text reader and the colour file functions on real paths, with the fuzz input deciding
 * the content. Each case puts its bytes into a static ScratchFile and hands over the path; a
 * broken property ends the process through check. The scratch files outlive a call and the next
 * one refills them, so a case must not run on two threads at once.
 */
#include "tests/fuzz/file_cases.h"

#include <sys/mman.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime_error.h"
#include "setup/config_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace ledgra::fuzz {
namespace {

// A real file that holds one input at a time. It lives in memory (a memfd
// reached through its /proc path), which keeps the cases fast and leaves
// nothing behind, even when a finding ends the run.
class ScratchFile {
 public:
  // path_ is built from fd_, so fd_ must stay declared first: members are initialized in
  // declaration order.
  ScratchFile() : fd_(memfd_create("ledgra-fuzz", 0)), path_("/proc/self/fd/" + std::to_string(fd_)) {
    check(fd_ >= 0);
  }
  ~ScratchFile() { ::close(fd_); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::string& path() const { return path_; }

  // Truncating first drops the tail of a longer earlier input, and pwrite at 0 ignores the
  // descriptor's own offset.
  void hold(std::string_view bytes) const {
    check(::ftruncate(fd_, 0) == 0);
    check(::pwrite(fd_, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()));
  }

 private:
  int fd_;
  std::string path_;
};

// The order is part of the input format, since step bytes choose by number; count is only the
// modulus.
enum class ReaderStep { readLine, atEnd, notePosition, seekToNoted, rewind, count };

}  // namespace

void readTextFile(const uint8_t* data, size_t size) {
  InputBytes input(data, size);
  const size_t bufferSize = 1 + input.byte() % 64;
  // At most 255 steps. Where the input runs out, byte gives 0, so the missing steps become
  // readLine and the file is empty.
  std::vector<uint8_t> steps(input.byte());
  for (uint8_t& step : steps) step = input.byte();
  const std::string content = input.rest();
  static const ScratchFile file;
  file.hold(content);

  TextReader fromFile = openTextInput(file.path(), bufferSize);
  TextReader inMemory(memorySource(content), 4096);
  std::vector<uint64_t> noted;
  std::string fileLine, memoryLine;
  const auto stepOf = [](uint8_t step) { return static_cast<ReaderStep>(step % static_cast<int>(ReaderStep::count)); };
  for (const uint8_t step : steps) {
    switch (stepOf(step)) {
      case ReaderStep::readLine:
        check(fromFile.readLine(fileLine) == inMemory.readLine(memoryLine));
        check(fileLine == memoryLine);
        break;
      case ReaderStep::atEnd:
        check(fromFile.atEnd() == inMemory.atEnd());
        break;
      case ReaderStep::notePosition:
        check(fromFile.position() == inMemory.position());
        noted.push_back(fromFile.position());
        break;
      case ReaderStep::seekToNoted:
        if (noted.empty()) break;
        // The same byte chooses step and position: with three noted, 8 is a seek (8 % 5 = 3) to
        // noted[2] (8 % 3 = 2).
        fromFile.seek(noted[step % noted.size()]);
        inMemory.seek(noted[step % noted.size()]);
        break;
      case ReaderStep::rewind:
        fromFile.rewind();
        inMemory.rewind();
        break;
      case ReaderStep::count:
        break;
    }
    check(fromFile.position() == inMemory.position());
  }
  // The rest of the file reads the same too.
  for (bool more = true; more;) {
    more = fromFile.readLine(fileLine);
    check(inMemory.readLine(memoryLine) == more && fileLine == memoryLine);
  }
}

std::string textFileSeed() {
  // Buffer 8; read, note, read twice, seek back, read, test the end, rewind, read.
  const std::string steps = {0, 2, 0, 0, 3, 0, 1, 4, 0};
  // Byte 7 gives the buffer of 1 + 7 % 64 = 8, and the next byte is the step count, 9.
  return std::string(1, 7) + std::string(1, static_cast<char>(steps.size())) + steps +
         "first line\r\nsecond\nthird, longer than the buffer\r\rfifth\x1a after the end";
}

void readColourFile(const uint8_t* data, size_t size) {
  static const ScratchFile file, copy;
  file.hold(std::string_view(reinterpret_cast<const char*>(data), size));
  std::optional<ConfigColors> colors;
  try {
    colors = readConfigFile(file.path());
  } catch (const RuntimeError& error) {
    check(error.number() == kInvalidNumericFormat);
    return;
  }
  // Without an error, only an empty file or one starting with 0x1a may give no colours; size is
  // tested first so that data[0] exists.
  check(colors.has_value() == (size > 0 && data[0] != 0x1a));
  if (!colors) return;
  check(colors->reserved.size() <= ConfigColors::kReservedLength);
  writeConfigFile(copy.path(), *colors);
  // Outside the try, so an error on reading back what was just written is not accepted as a
  // refusal.
  check(readConfigFile(copy.path()) == colors);
}

std::string colourFileSeed() { return "11\r\n1\r\n1 text\r\n7\r\n14\r\n+5\r\nreserved line\r\n"; }

}  // namespace ledgra::fuzz
