#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/frame/field_spec.h"

namespace ledgra {

// A wrong option or value on a command line. Its text is the one line that
// goes to standard error; the program then ends with exit code 2.
class OptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A column range as a user writes it, "START-END" or "START+LENGTH", as
// the two numbers of a record. A value that is no range, or whose start or
// length does not fit between `low` and `high`, is an OptionError.
struct RangeNumbers {
  int start = 0;
  int length = 0;
};
RangeNumbers readRangeNumbers(std::string_view text, int low, int high);
// A range of one-byte start and length, 0 to 255 each.
ColumnRange readColumnRange(std::string_view text);

// "START-END" where that is exact (start and length from 1), else
// "START+LENGTH", which holds any pair.
std::string writeRange(int start, int length);
inline std::string writeRange(const ColumnRange& range) { return writeRange(range.start, range.length); }

// A whole number from `low` to `high`, else an OptionError.
long long readWholeNumber(std::string_view text, long long low, long long high);

// `text` when it fits `capacity` characters, else an OptionError.
std::string readText(std::string_view text, size_t capacity);

// A file name as an option gives it: "-" is `standardName`, the name by
// which the tool reads standard input or writes standard output; a file
// named "-" itself is written "\-" (and "\-" as "\\-": one backslash
// more before the dash). At most 79 characters.
std::string readFileName(const std::string& value, const std::string& standardName);
std::string writeFileName(const std::string& name, const std::string& standardName);

}  // namespace ledgra
