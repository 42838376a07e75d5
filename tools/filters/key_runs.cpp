#include "tools/filters/key_runs.h"

#include <utility>

#include "tools/frame/column_text.h"

namespace ledgra {

void lineKey(std::string_view line, std::span<const ColumnRange> fields, std::string& key) {
  key.clear();
  for (const ColumnRange& field : fields) key.append(columnText(line, field.start, field.length));
}

void forEachRun(TextReader& input, std::span<const ColumnRange> keyFields, const RunReport& report) {
  std::string firstLine, runKey, line, key;
  if (!input.readLine(firstLine)) return;
  lineKey(firstLine, keyFields, runKey);
  uint64_t count = 1;
  while (input.readLine(line)) {
    lineKey(line, keyFields, key);
    if (key == runKey) {
      ++count;
      continue;
    }
    report(firstLine, count);
    // The line just read starts the next run; swapping keeps both buffers.
    std::swap(firstLine, line);
    std::swap(runKey, key);
    count = 1;
  }
  report(firstLine, count);
}

}  // namespace ledgra
