#pragma once

#include <string>
#include <string_view>

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/tool_frame.h"

namespace ledgra {

// The largest line count: the count is a 16-bit signed number.
inline constexpr int kMaxCombCount = 32767;

// What the line combiner's command line asks for.
struct CombSettings {
  enum Status { kFine, kCountNotANumber, kCountTooLarge };
  Status status = kFine;
  int count = 2;           // lines per output line
  std::string separator;   // written after every joined line
};

// Reads `ZvComb [count [separator]]`: a count below 1 means 2; further
// arguments are ignored.
CombSettings readCombArguments(int argc, char** argv);

// The separator argument with its double quotes removed and each "#" made a
// blank, undoing how the shell passes blanks.
std::string decodeSeparator(std::string_view argument);

// Joins every `count` input lines into one output line, each followed by the
// separator; the last group is filled up with empty lines.
void combineLines(const CombSettings& settings, TextReader& input, TextWriter& output);

int combMain(int argc, char** argv);

}  // namespace ledgra
