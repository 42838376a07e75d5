#pragma once

#include <string>
#include <vector>

#include "shell/shell.h"
#include "tools/frame/records/calc_record.h"

namespace ledgra {

// The calculation editor: an equation over the fields F1 to F9 marked on
// input A's sample and the output type, saved as a directive file and run
// with the calculation tool.
void runCalcEditor(Shell& shell);

// The equation as the status line shows it: for each field k in turn, the
// first "F" followed by k is replaced by the field's text of `sample`, kept
// to 255 characters.
std::string calcPreview(const CalcRecord& record, const std::string& sample);

// The fields in use, F1 first.
std::vector<ColumnRange> calcFieldsInUse(const CalcRecord& record);

// Makes `fields` the fields in use. The slots they no longer fill are
// cleared, since the tool reads every slot whatever the count says: a
// removed field then counts as never defined.
void storeCalcFields(CalcRecord& record, const std::vector<ColumnRange>& fields);

}  // namespace ledgra
