#include "tests/fuzz/fuzz_inputs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/number_text.h"
#include "platform/console/console.h"
#include "platform/console/key_decoder.h"
#include "platform/text_reader.h"
#include "tests/fuzz/file_cases.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/shell_cases.h"
#include "tests/fuzz/tool_cases.h"
#include "tools/calc/expression.h"
#include "tools/filters/sum_number.h"
#include "tools/frame/real48.h"
#include "tools/frame/tool_catalogue.h"

namespace ledgra::fuzz {
namespace {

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
    check(!value.computed || std::isfinite(value.real));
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

// The number readers take any text; a number they accept must read back.
void readNumbers(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const IntegerText integer = readIntegerText(text);
  check(!integer.isNumber() || readSumInteger(text) == integer.value);
  readSumReal(text);
}

// Terminal bytes: every event a decoder gives lies on the screen.
void decodeKeys(const uint8_t* data, size_t size) {
  StringTimedSource source(std::string(data, data + size));
  KeyDecoder decoder(source);
  while (const std::optional<InputEvent> event = decoder.next()) {
    if (event->kind == InputEvent::Kind::key) continue;
    check(event->col >= 1 && event->col <= kScreenColumns && event->row >= 1 && event->row <= kScreenRows);
  }
}

// A 6-byte real is a finite double within the range of its format, its
// sign in the top bit of the last byte.
void decodeReal(const uint8_t* data, size_t size) {
  std::array<uint8_t, kReal48Size> bytes{};
  std::copy(data, data + std::min(size, kReal48Size), bytes.begin());
  const double value = decodeReal48(bytes);
  if (bytes[0] == 0) {
    check(value == 0.0);
    return;
  }
  check(std::isfinite(value) && std::fabs(value) <= kReal48Max && std::fabs(value) >= std::ldexp(1.0, -128));
  check(std::signbit(value) == ((bytes[5] & 0x80) != 0));
}

// The decoders and readers, in the order of their case bytes; new ones go
// at the end, before the tools.
std::vector<FuzzCase> decoderCases() {
  using namespace std::string_view_literals;
  return {
      {"text-lines", readLines, [] { return std::string("\x07one\r\ntwo\nthree\r\rfour\x1a"sv); }},
      {"terminal-keys", decodeKeys, [] { return std::string("a\x1b[A\x1b[<0;10;5M\x1b[<0;10;5m\x1bOP"sv); }},
      {"equation", evaluateEquationText, [] { return std::string("\x00(1.5+2)*-3/4-10-2-3"sv); }},
      {"numbers", readNumbers, [] { return std::string("  -1234  "sv); }},
      {"real48", decodeReal, [] { return std::string("\x82\x00\x00\x00\x00\xc0"sv); }},
      {"text-file", readTextFile, textFileSeed},
      {"colour-file", readColourFile, colourFileSeed},
      {"shell-words", quoteShellWords, shellWordsSeed},
  };
}

std::vector<FuzzCase> allCases() {
  std::vector<FuzzCase> cases = decoderCases();
  for (const ToolInfo& tool : toolCatalogue())
    cases.push_back({std::string(tool.program),
                     [&tool](const uint8_t* data, size_t size) { processToolInput(tool, data, size); },
                     [&tool] { return toolSeed(tool); }});
  return cases;
}

}  // namespace

const std::vector<FuzzCase>& fuzzCases() {
  static const std::vector<FuzzCase> cases = allCases();
  return cases;
}

void fuzzOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return;
  const std::vector<FuzzCase>& cases = fuzzCases();
  cases[data[0] % cases.size()].run(data + 1, size - 1);
}

std::string seedInput(size_t index) { return static_cast<char>(index) + fuzzCases().at(index).seed(); }

}  // namespace ledgra::fuzz
