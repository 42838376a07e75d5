#include "tests/fuzz/fuzz_inputs.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/number_text.h"
#include "platform/console/console.h"
#include "platform/console/key_decoder.h"
#include "platform/text_reader.h"
#include "tools/calc/expression.h"
#include "tools/calc/field_substitution.h"
#include "tools/filters/sum_number.h"
#include "tools/frame/record_codec.h"
#include "tools/frame/records/count_multiples_record.h"
#include "tools/frame/records/csv_record.h"
#include "tools/frame/records/calc_record.h"
#include "tools/frame/records/cut_record.h"
#include "tools/frame/records/delete_multiples_record.h"
#include "tools/frame/records/fix_record.h"
#include "tools/frame/records/find_record.h"
#include "tools/frame/records/sum_record.h"
#include "tools/frame/records/join_record.h"
#include "tools/frame/records/report_record.h"
#include "tools/frame/records/sort_record.h"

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
  // A small buffer makes line ends and long lines cross buffer refills; a
  // small limit makes some lines too long, which is refused, never cut.
  const size_t bufferSize = size > 0 ? 1 + data[0] % 64 : 1;
  const size_t lineLimit = size > 1 ? 1 + data[1] % 128 : TextReader::kMaxLine;
  TextReader reader(memorySource(std::string(data, data + size)), bufferSize);
  reader.setLineLimit(lineLimit);
  std::string line;
  try {
    while (reader.readLine(line))
      if (line.size() > lineLimit) __builtin_trap();
  } catch (const LineTooLong&) {
  }
}

// Swallows the evaluator's message lines.
class DiscardSink : public ByteSink {
 public:
  void write(const char*, size_t) override {}
  void close() override {}
};

// Evaluates `text` as an equation; a computed value is always finite.
void evaluateText(std::string_view text, ResultType type) {
  TextWriter messages(std::make_unique<DiscardSink>(), 256);
  try {
    const EquationValue value = evaluateEquation(text, messages, type);
    if (value.computed && !std::isfinite(value.real)) __builtin_trap();
  } catch (const UnreadableNumber&) {
  }
}

// Bytes as an equation text; for half the inputs (by the first byte) mapped
// onto the equation's own characters, so that random bytes reach the parser.
void evaluateEquationText(const uint8_t* data, size_t size) {
  if (size == 0) return;
  constexpr std::string_view kAlphabet = "0123456789..++--**//(()) F";
  std::string text(data + 1, data + size);
  if (data[0] & 1)
    for (char& c : text) c = kAlphabet[static_cast<uint8_t>(c) % kAlphabet.size()];
  evaluateText(text, data[0] & 2 ? ResultType::integer : ResultType::real);
}

// A calculation record followed by one input line: the line's fields go into
// the record's equation, which is then evaluated.
void calculateLine(const uint8_t* data, size_t size) {
  RecordBytes bytes(data, data + std::min(size, CalcRecord::kSize));
  bytes.resize(CalcRecord::kSize, 0);
  bytes[CalcRecord::kFieldCount + 1] = 0;
  bytes[CalcRecord::kFieldCount] %= kTableSlots + 1;
  const CalcRecord record = CalcRecord::decode(RecordReader(bytes));
  const size_t lineStart = std::min(size, CalcRecord::kSize);
  const std::string_view line(reinterpret_cast<const char*>(data) + lineStart,
                              std::min<size_t>(size - lineStart, TextReader::kMaxLine));
  std::string equation;
  substituteFields(record, line, equation);
  evaluateText(equation, record.realOutput ? ResultType::real : ResultType::integer);
}

// The number readers take any text; a number they accept must read back.
void readNumbers(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const IntegerText integer = readIntegerText(text);
  if (integer.isNumber() && readSumInteger(text) != integer.value) __builtin_trap();
  readSumReal(text);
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
    decodeRecord<CountMultiplesRecord>,
    decodeRecord<DeleteMultiplesRecord>,
    decodeRecord<CsvRecord>,
    decodeRecord<FixRecord>,
    evaluateEquationText,
    decodeRecord<CalcRecord>,
    calculateLine,
    decodeRecord<FindRecord>,
    decodeRecord<SumRecord>,
    readNumbers,
    decodeRecord<JoinRecord>,
    decodeRecord<ReportRecord>,
    decodeRecord<SortRecord>,
};

}  // namespace

void fuzzOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return;
  const Target target = kTargets[data[0] % std::size(kTargets)];
  target(data + 1, size - 1);
}

}  // namespace ledgra::fuzz
