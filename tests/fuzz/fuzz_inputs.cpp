#include "tests/fuzz/fuzz_inputs.h"

#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/console/key_decoder.h"
#include "platform/text_reader.h"
#include "tools/frame/record_codec.h"
#include "tools/frame/records/cut_record.h"

namespace ledgra::fuzz {
namespace {

// Decodes `bytes` as a record of `Record`, padded or cut to its size, and
// re-encodes it; the format error for counts above 50 is an expected answer.
template <class Record>
void decodeRecord(const uint8_t* data, size_t size) {
  RecordBytes bytes(data, data + std::min(size, Record::kSize));
  bytes.resize(Record::kSize, 0);
  try {
    const Record record = Record::decode(RecordReader(bytes));
    const RecordBytes again = record.encode();
    if (again.size() != Record::kSize) __builtin_trap();
  } catch (const RecordFormatError&) {
  }
}

void readLines(const uint8_t* data, size_t size) {
  // A small buffer makes line ends and cuts cross buffer refills.
  const size_t bufferSize = size > 0 ? 1 + data[0] % 64 : 1;
  TextReader reader(memorySource(std::string(data, data + size)), bufferSize);
  std::string line;
  while (reader.readLine(line))
    if (line.size() > TextReader::kMaxLine) __builtin_trap();
}

// Terminal bytes: every event a decoder gives lies on the screen.
void decodeKeys(const uint8_t* data, size_t size) {
  StringTimedSource source(std::string(data, data + size));
  KeyDecoder decoder(source);
  while (const std::optional<InputEvent> event = decoder.next()) {
    if (event->kind == InputEvent::Kind::key) continue;
    if (event->col < 1 || event->col > kScreenColumns || event->row < 1 || event->row > kScreenRows)
      __builtin_trap();
  }
}

using Target = void (*)(const uint8_t*, size_t);

// One entry per decoder; new records add theirs here.
const Target kTargets[] = {
    readLines,
    decodeKeys,
    decodeRecord<CutRecord>,
};

}  // namespace

void fuzzOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return;
  const Target target = kTargets[data[0] % std::size(kTargets)];
  target(data + 1, size - 1);
}

}  // namespace ledgra::fuzz
