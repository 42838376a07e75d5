#pragma once

#include <string>
#include <string_view>

#include "tools/frame/records/calc_record.h"

namespace ledgra {

// Puts into `equation` the record's equation with every field reference
// replaced by that field's text of `line`. A reference is "F" and a digit d:
// F1 to F9 name the record's entries 1 to 9, F0 is always 0, and so is a
// field never defined (start 0) or one whose text on the line is empty. The
// text goes in unchanged, blanks included, and is not scanned again. An "F"
// without a digit after it stays as it is, for the evaluator to reject.
void substituteFields(const CalcRecord& record, std::string_view line, std::string& equation);

}  // namespace ledgra
