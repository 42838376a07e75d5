#pragma once

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/records/sum_record.h"
#include "tools/frame/tool_frame.h"

namespace ledgra {

// The fields that added nothing because their text, neither blank nor
// empty, was no number: how many, and where the first one was.
struct LeftOutFields {
  long long count = 0;
  long long firstLine = 0;  // counted from 1
  int firstStart = 0;
  int firstLength = 0;
};

// Totals each field of the record over all input lines, starting from the
// field's stored total, and writes one line: every total followed by a
// blank, integers in decimal, reals with the settings' decimals (two by
// default). Says which fields were left out.
LeftOutFields sumLines(const SumRecord& record, const SumSettings& settings, TextReader& input, TextWriter& output);
inline LeftOutFields sumLines(const SumRecord& record, TextReader& input, TextWriter& output) {
  return sumLines(record, SumSettings{}, input, output);
}

// "3 fields were left out ..." as the tool says it, for a count above 0.
std::string leftOutText(const LeftOutFields& leftOut);

int sumMain(int argc, char** argv);

}  // namespace ledgra
