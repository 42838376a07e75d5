/*
 * Rebuilds each input line from a list of pieces, each taken from the line's columns or from a
 * fixed text. The pieces go straight to the output without being gathered first, and each range
 * reads the unchanged input line, so ranges may overlap, repeat or swap columns. An empty list
 * gives one empty line per input line.
 */
#include "tools/filters/cut.h"

#include "tools/frame/column_text.h"

namespace ledgra {

void cutLines(const CutRecord& record, TextReader& input, TextWriter& output) {
  std::string_view line;
  while (input.nextLine(line)) {
    for (const FieldSpec& field : record.fields) {
      if (field.isColumnRange())
        output.write(columnText(line, field.start, field.length));
      else
        output.write(field.literal);
    }
    output.endLine();
  }
}

int cutMain(int argc, char** argv) {
  return runFilterTool<CutRecord>(argc, argv, toolInfo(ToolId::cut),
                                  [](CutRecord& record, TextReader& input, TextWriter& output) {
                                    cutLines(record, input, output);
                                  });
}

}  // namespace ledgra
