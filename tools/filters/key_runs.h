#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/text_reader.h"
#include "tools/frame/field_spec.h"

namespace ledgra {

// The key of `line`: the column texts of `fields`, in order, with nothing
// between them; no fields give the empty key. A key of one field is shown
// in place in `line`; a key of more is put together in `scratch`.
std::string_view lineKey(std::string_view line, std::span<const ColumnRange> fields, std::string& scratch);

// Reads the whole input and calls `report(firstLine, count)` once for every
// run of consecutive lines whose keys equal the key of the run's first line,
// in input order. Only the run's first line is copied; the line just read is
// looked at in the reader's buffer.
template <class Report>
void forEachRun(TextReader& input, std::span<const ColumnRange> keyFields, const Report& report) {
  std::string_view line;
  if (!input.nextLine(line)) return;
  std::string firstLine(line), runKeyScratch, keyScratch;
  std::string_view runKey = lineKey(firstLine, keyFields, runKeyScratch);
  uint64_t count = 1;
  while (input.nextLine(line)) {
    const std::string_view key = lineKey(line, keyFields, keyScratch);
    if (key == runKey) {
      ++count;
      continue;
    }
    report(std::string_view(firstLine), count);
    // The line just read starts the next run; its key is taken again from
    // the copy, as the view into the buffer ends with the next read.
    firstLine.assign(line);
    runKey = lineKey(firstLine, keyFields, runKeyScratch);
    count = 1;
  }
  report(std::string_view(firstLine), count);
}

}  // namespace ledgra
