/*
 * Builds the text by which lines are compared. The returned view lasts only as long as `line` or
 * `scratch` stays unchanged, so two keys held at once need a scratch string each.
 */
#include "tools/filters/key_runs.h"

#include "tools/frame/column_text.h"

namespace ledgra {

std::string_view lineKey(std::string_view line, std::span<const ColumnRange> fields, std::string& scratch) {
  if (fields.size() == 1) return columnText(line, fields[0].start, fields[0].length);
  scratch.clear();
  for (const ColumnRange& field : fields) scratch.append(columnText(line, field.start, field.length));
  return scratch;
}

}  // namespace ledgra
