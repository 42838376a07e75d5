/*
 * Keeps the first line of each run and drops the others by ignoring the count that forEachRun
 * reports. Only neighbours are compared: lines with the keys A, A, B, A leave A, B, A, so equal
 * keys must stand together for each to come out once.
 */
#include "tools/filters/delete_multiples.h"

#include "tools/filters/key_runs.h"

namespace ledgra {

void deleteMultiples(const DeleteMultiplesRecord& record, TextReader& input, TextWriter& output) {
  forEachRun(input, record.fields,
             [&](std::string_view firstLine, uint64_t) { output.writeLine(firstLine); });
}

int deleteMultiplesMain(int argc, char** argv) {
  return runFilterTool<DeleteMultiplesRecord>(
      argc, argv, toolInfo(ToolId::deleteMultiples),
      [](DeleteMultiplesRecord& record, TextReader& input, TextWriter& output) {
        deleteMultiples(record, input, output);
      });
}

}  // namespace ledgra
