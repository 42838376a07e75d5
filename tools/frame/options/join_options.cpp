/*
 * Defines the command line of the two-file join and translates its method and keys. Each input has
 * its own key, a start and a length in the record; --key sets both, while --key-a and --key-b set
 * one each, and the writer on the --key row chooses the shorter form that still says the same. The
 * output fields sit in one list per input, so each list can write itself: the order between
 * --field-a and --field-b options is not recorded and has no effect.
 */
#include <array>
#include <cctype>

#include "tools/frame/options/common_options.h"
#include "tools/frame/options/tool_command_lines.h"
#include "tools/frame/records/join_record.h"

namespace ledgra {
namespace {

// The join methods by name, in the order of their codes from 0.
constexpr std::array<std::string_view, 3> kMethodNames = {"position", "many-to-one", "many-to-many"};

// Names must match in lower case as listed; "many-to-one" gives 1. A number is stored as given, so
// 7 is kept although no method has that code, and writeMethod returns it as "7".
uint8_t readMethod(const std::string& text) {
  for (size_t i = 0; i < kMethodNames.size(); ++i)
    if (text == kMethodNames[i]) return static_cast<uint8_t>(i);
  if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0])))
    return static_cast<uint8_t>(readWholeNumber(text, 0, 255));
  throw OptionError("unknown method '" + text + "' (position, many-to-one or many-to-many)");
}

std::string writeMethod(uint8_t method) {
  return method < kMethodNames.size() ? std::string(kMethodNames[method]) : std::to_string(method);
}

// Member pointers to one input's key, which let setKey and keyOption serve either input without
// knowing which one it is.
struct KeyFields {
  int16_t JoinRecord::*start;
  int16_t JoinRecord::*length;
};
constexpr KeyFields kKeyA = {&JoinRecord::keyStartA, &JoinRecord::keyLengthA};
constexpr KeyFields kKeyB = {&JoinRecord::keyStartB, &JoinRecord::keyLengthB};

void setKey(JoinRecord& record, KeyFields key, const std::string& text) {
  // The bounds are those of int16_t, the type of the record's members, so the casts below lose
  // nothing.
  const RangeNumbers range = readRangeNumbers(text, INT16_MIN, INT16_MAX);
  record.*key.start = static_cast<int16_t>(range.start);
  record.*key.length = static_cast<int16_t>(range.length);
}

// `keys` is captured by value because the row outlives this call. Each use overwrites what was
// there: --key 1-5 followed by --key-b 8-12 leaves 1-5 for input A and 8-12 for input B.
Option<JoinRecord> keyOption(OptionDoc doc, std::vector<KeyFields> keys) {
  return {doc, [=](JoinRecord& record, std::span<const std::string> values) {
            for (const KeyFields key : keys) setKey(record, key, values[0]);
          }};
}

void writeKeys(const JoinRecord& record, WrittenOptions& out) {
  const std::string a = writeRange(record.keyStartA, record.keyLengthA);
  const std::string b = writeRange(record.keyStartB, record.keyLengthB);
  // With equal keys one --key is enough, and looking at A's numbers alone tells whether both are
  // unset (0 and 0), in which case nothing is written. Keys 8-12 and 1-5 differ and need both
  // options.
  if (a == b) {
    if (record.keyStartA != 0 || record.keyLengthA != 0) out.push_back({"--key", {a}});
    return;
  }
  out.push_back({"--key-a", {a}});
  out.push_back({"--key-b", {b}});
}

}  // namespace

const ToolCommandLine& joinCommandLine() {
  static Option<JoinRecord> key = keyOption({"--key", "-k", "RANGE", "the key columns of both inputs"}, {kKeyA, kKeyB});
  // The table holds a copy of `key`, so the writer has to be in place before the table is built
  // below.
  key.write = writeKeys;
  static const auto table = recordOptionTable<JoinRecord>(
      {"join two sorted files on a key field",
       "Writes lines made of chosen fields of input A followed by chosen fields of input B. The "
       "method pairs the lines: by position (line 1 with line 1, ...), many to one (each A line "
       "with the B line of equal key) or many to many (each A line with every B line of equal key). "
       "Both inputs are sorted on their keys.",
       "ZvJoin --input orders.txt --input-b customers.txt --output joined.txt --method many-to-one "
       "--key-a 8-12 --key-b 1-5 --field-a 1-22 --field-b 7-26",
       "the join method is none of the three"},
      {
          fileOption<JoinRecord>({"--input", "-i", "FILE", "input A; - reads standard input"}, &JoinRecord::inputFile),
          fileOption<JoinRecord>({"--input-b", "-b", "FILE", "input B; - reads standard input"},
                                 &JoinRecord::inputFileB),
          fileOption<JoinRecord>({"--output", "-o", "FILE",
                                  "the output file, created anew; - writes standard output; "
                                  "CON the screen, LST the printer"},
                                 &JoinRecord::outputFile),
          {{"--method", "-m", "METHOD", "position (the default), many-to-one or many-to-many"},
           [](JoinRecord& record, std::span<const std::string> values) { record.joinMethod = readMethod(values[0]); },
           [](const JoinRecord& record, WrittenOptions& out) {
             // Written even for the default method, unlike the keys, which are left out when
             // unset.
             out.push_back({"--method", {writeMethod(record.joinMethod)}});
           }},
          key,
          keyOption({"--key-a", "", "RANGE", "the key columns of input A"}, {kKeyA}),
          keyOption({"--key-b", "", "RANGE", "the key columns of input B"}, {kKeyB}),
          rangeListOption<JoinRecord>({"--field-a", "", "RANGE", "the next output field, from input A's line"},
                                      &JoinRecord::fieldsA),
          rangeListOption<JoinRecord>({"--field-b", "", "RANGE", "the next output field, from input B's line"},
                                      &JoinRecord::fieldsB),
      });
  return table;
}

}  // namespace ledgra
