#pragma once

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/records/calc_record.h"
#include "tools/frame/tool_frame.h"

namespace ledgra {

// Writes one result line per input line, after the evaluator's message lines
// for it: the equation's value with the line's fields put in, as a real with
// the settings' decimals (two by default) or as an integer, 0 when no value
// could be computed. An empty input still gives one result, computed from an
// empty line. Returns the exit code: 0, or 1 when a number too large to read
// ended the run early.
int calculateLines(const CalcRecord& record, const CalcSettings& settings, TextReader& input, TextWriter& output);
inline int calculateLines(const CalcRecord& record, TextReader& input, TextWriter& output) {
  return calculateLines(record, CalcSettings{}, input, output);
}

int calcMain(int argc, char** argv);

}  // namespace ledgra
