/*
 * Turns the options for totalling columns into a SumRecord and the settings beside it, and back.
 * Integer and real sums share one field list, whose order is kept when it is written, and a start
 * total belongs to the sum given just before it. How that total is read, written and stored
 * depends on the kind of sum: a 32-bit integer or a Real48, both held in the same member of the
 * field.
 */
#include <charconv>
#include <cmath>

#include "tools/frame/options/common_options.h"
#include "tools/frame/options/tool_command_lines.h"
#include "tools/frame/records/sum_record.h"

namespace ledgra {
namespace {

using SumModel = WithSettings<SumRecord>;

Option<SumModel> sumFieldOption(OptionDoc doc, uint8_t sumType) {
  return {doc, [=](SumModel& model, std::span<const std::string> values) {
            const ColumnRange range = readColumnRange(values[0]);
            appendEntry(model.record.fields, SumField{range.start, range.length, sumType, {}});
          }};
}

// The starting total as text that reads back to the same bytes.
std::string writeTotal(const SumField& field) {
  if (field.isIntegerSum()) return std::to_string(field.integerTotal());
  // Without a precision, to_chars gives the shortest text that reads back to the same double, at
  // most 24 characters, so 32 are enough. It adds no closing zero, so the string is built up to
  // end.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, field.realTotal()).ptr;
  return std::string(text, end);
}

void setTotal(SumField& field, const std::string& text) {
  if (field.isIntegerSum()) {
    const auto total = static_cast<int32_t>(readWholeNumber(text, INT32_MIN, INT32_MAX));
    // The integer is laid out in a buffer as wide as a Real48, so the copy covers the whole total
    // and not just its first four bytes.
    RecordWriter bytes(kReal48Size);
    bytes.i32(0, total);
    std::copy(bytes.bytes().begin(), bytes.bytes().end(), field.total.begin());
    return;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so 12x is refused. The isfinite test is needed because
  // from_chars accepts inf and nan.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw OptionError("'" + text + "' is not a number");
  // A finite double can still be too large for a Real48, so the range is tested before encoding.
  if (std::fabs(value) > kReal48Max) throw OptionError(text + " is beyond the largest real total");
  field.total = encodeReal48(value);
}

// Writes both kinds of sum in one pass to keep their order in the record. A real sum of 33-42 that
// starts from 100.5 gives --real 33-42 --start-total 100.5.
void writeFields(const SumModel& model, WrittenOptions& out) {
  for (const SumField& field : model.record.fields) {
    out.push_back({field.isIntegerSum() ? "--integer" : "--real", {writeRange(field.start, field.length)}});
    // Zero is the start total by default, so it needs no option.
    const bool zero = field.isIntegerSum() ? field.integerTotal() == 0 : field.realTotal() == 0;
    if (!zero) out.push_back({"--start-total", {writeTotal(field)}});
  }
}

}  // namespace

const ToolCommandLine& sumCommandLine() {
  static const auto table = settingsOptionTable<SumRecord>(
      {"total columns as integers or reals",
       "Adds up each column range over all input lines and writes the totals as one line. An "
       "integer sum reads whole numbers, a real sum numbers with decimals; each may start from "
       "a total of its own. A field that holds text other than a number adds nothing; how many "
       "such fields there were is said on standard error (blank and empty fields are not counted). "
       "A directive file cannot hold --decimals or --ledger-numbers: give them as options.",
       "ZvSum --input orders.txt --output totals.txt --integer 27-32 --real 33-42 --start-total 100.5"},
      {
          inputOption<SumModel>(inRecord(&SumRecord::inputFile)),
          outputOption<SumModel>(inRecord(&SumRecord::outputFile)),
          {{"--integer", "", "RANGE", "total the columns RANGE as whole numbers"},
           [](SumModel& model, std::span<const std::string> values) {
             const ColumnRange range = readColumnRange(values[0]);
             appendEntry(model.record.fields, SumField::integerSum(range.start, range.length));
           },
           writeFields},
          sumFieldOption({"--real", "", "RANGE", "total the columns RANGE as real numbers"}, 1),
          {{"--start-total", "", "NUMBER", "the total the sum given last starts from (0 by default)"},
           [](SumModel& model, std::span<const std::string> values) {
             // Without a sum there is no last field to set. A second --start-total after the same
             // sum replaces the first.
             if (model.record.fields.empty()) throw OptionError("comes after --integer or --real");
             setTotal(model.record.fields.back(), values[0]);
           }},
          decimalsOption<SumModel>(
              {"--decimals", "", "N", "write real totals with N decimals, 0 to 30 (2)"},
              [](auto& model) -> auto& { return model.settings.sum.decimals; }),
          flagOption<SumModel>(
              {"--ledger-numbers", "", "",
               "also read numbers as ledgers write them: thousands separators (1,234.50) "
               "and a trailing minus (100.00-)"},
              [](auto& model) -> auto& { return model.settings.sum.ledgerNumbers; }),
      });
  return table;
}

}  // namespace ledgra
