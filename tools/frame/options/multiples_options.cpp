/*
 * Defines the command lines of two tools that work on runs of adjacent lines with equal keys, one
 * counting the runs and one keeping the first line of each. Both describe --key with the same text
 * and collect its ranges in their record's `fields` list, but the records are separate types, so
 * each tool has its own table, built on the first call and then reused.
 */
#include "tools/frame/options/common_options.h"
#include "tools/frame/options/tool_command_lines.h"
#include "tools/frame/records/count_multiples_record.h"
#include "tools/frame/records/delete_multiples_record.h"

namespace ledgra {
namespace {

// "RANGE" is one word, so each --key takes one range; a key made of several fields repeats the
// option, and the ranges are written back in the order given.
constexpr OptionDoc kKeyDoc = {"--key", "-k", "RANGE", "a key field; adjacent lines with equal keys make a run"};

}  // namespace

const ToolCommandLine& countMultiplesCommandLine() {
  static const auto table = recordOptionTable<CountMultiplesRecord>(
      {"count runs of adjacent lines with equal key fields",
       "Reports each run of adjacent lines whose key fields are equal, with the number of its "
       "lines: the key fields of its first line, or the whole line with --whole-line.",
       "ZvCntM --input orders.txt --output counts.txt --key 8-12"},
      {
          inputOption<CountMultiplesRecord>(&CountMultiplesRecord::inputFile),
          outputOption<CountMultiplesRecord>(&CountMultiplesRecord::outputFile),
          rangeListOption<CountMultiplesRecord>(kKeyDoc, &CountMultiplesRecord::fields),
          flagOption<CountMultiplesRecord>(
              {"--whole-line", "", "", "show a run's whole first line, not only its key fields"},
              &CountMultiplesRecord::wholeLine),
      });
  return table;
}

// Each line is compared with the one just before it, so equal lines that are not adjacent are both
// kept.
const ToolCommandLine& deleteMultiplesCommandLine() {
  static const auto table = recordOptionTable<DeleteMultiplesRecord>(
      {"keep only the first line of each run of equal key fields",
       "Copies the input, leaving out every line whose key fields equal those of the line before it.",
       "ZvDelM --input orders.txt --output first-orders.txt --key 8-12"},
      {
          inputOption<DeleteMultiplesRecord>(&DeleteMultiplesRecord::inputFile),
          outputOption<DeleteMultiplesRecord>(&DeleteMultiplesRecord::outputFile),
          rangeListOption<DeleteMultiplesRecord>(kKeyDoc, &DeleteMultiplesRecord::fields),
      });
  return table;
}

}  // namespace ledgra
