/*
 * Builds the option table of the calc tool, which ties each command line option to a place in the
 * record or in the settings. The table serves both directions for fields: a reader stores each
 * --field range in the model, and writeFields turns the stored ranges back into options. --field
 * and --field-count both change fieldCount, so the order in which they are handled affects the
 * result.
 */
#include "tools/frame/options/common_options.h"
#include "tools/frame/options/tool_command_lines.h"
#include "tools/frame/records/calc_record.h"

namespace ledgra {
namespace {

// Each --field fills the next of the 50 slots and counts it; the slots are
// written up to the last one that holds anything, then the count when it
// says otherwise.
using CalcModel = WithSettings<CalcRecord>;

void writeFields(const CalcModel& model, WrittenOptions& out) {
  const CalcRecord& record = model.record;
  size_t used = record.fields.size();
  while (used > 0 && record.fields[used - 1] == ColumnRange{}) --used;
  // Empty slots before the last used one are written too, so that later fields keep their names:
  // with only F1 and F3 set, three --field options come out.
  for (size_t i = 0; i < used; ++i) out.push_back({"--field", {writeRange(record.fields[i])}});
  // Reading the options above back leaves the count at used, so it is written only when it
  // differs, say 5 with two slots filled. It comes last because every --field read after it would
  // raise it again.
  if (record.fieldCount != used) out.push_back({"--field-count", {std::to_string(record.fieldCount)}});
}

}  // namespace

const ToolCommandLine& calcCommandLine() {
  // Built on the first call and kept, so the returned reference stays valid and later calls share
  // the same table.
  static const auto table = settingsOptionTable<CalcRecord>(
      {"compute a value for every line from an equation over its fields",
       "Writes one result a line: the equation with F1 to F9 replaced by the texts of the fields "
       "given by --field in turn, evaluated; an integer, or a real with two decimals with --real "
       "(--decimals sets how many). The field names are upper case, as in F1*F2. A directive "
       "file cannot hold --decimals: give it as an option.",
       "ZvCalc --input orders.txt --output amounts.txt --field 27-32 --field 33-42 --equation F1*F2 --real",
       "a number in the equation is too large to read"},
      {
          inputOption<CalcModel>(inRecord(&CalcRecord::inputFile)),
          outputOption<CalcModel>(inRecord(&CalcRecord::outputFile)),
          textOption<CalcModel>({"--equation", "-e", "TEXT", "the equation over the fields F1 to F9"},
                                inRecord(&CalcRecord::equation), CalcRecord::kEquationCapacity),
          flagOption<CalcModel>({"--real", "", "", "write reals with two decimals, not integers"},
                                inRecord(&CalcRecord::realOutput)),
          decimalsOption<CalcModel>(
              {"--decimals", "", "N", "write --real results with N decimals, 0 to 30 (2)"},
              [](auto& model) -> auto& { return model.settings.calc.decimals; }),
          {{"--field", "-f", "RANGE", "the next field, F1 first"},
           [](CalcModel& model, std::span<const std::string> values) {
             CalcRecord& record = model.record;
             // fieldCount is also the index of the next slot, so at kTableSlots there is none left
             // to fill. A --field-count of 3 handled earlier moves that index too, and the next
             // range becomes F4.
             if (record.fieldCount >= kTableSlots)
               throw OptionError("at most " + std::to_string(kTableSlots) + " may be given");
             // The right side of an assignment is evaluated first, so if readColumnRange throws,
             // the count has not been raised.
             record.fields[record.fieldCount++] = readColumnRange(values[0]);
           },
           writeFields},
          {{"--field-count", "", "N", "the field count kept in the record, when not the number of fields"},
           [](CalcModel& model, std::span<const std::string> values) {
             // Changes the count alone and leaves the slots as they are, which is how the two can
             // come to differ.
             model.record.fieldCount = static_cast<uint16_t>(readWholeNumber(values[0], 0, kTableSlots));
           }},
      });
  return table;
}

}  // namespace ledgra
