#pragma once

#include <string>

#include "shell/shell.h"
#include "tools/frame/records/sum_record.h"

namespace ledgra {

// The column-sum editor: column ranges marked on input A's sample, each
// totalled as whole or real numbers, saved as a directive file and run with
// the column-sum tool.
void runSumEditor(Shell& shell);

// The marked columns as a field summed the way `type` chooses (1 " Integer
// Sum", 2 " Real Sum"); the starting total keeps what it held.
void makeSumField(SumField& field, const ShellState& state, int type);

// Each field's text of `sample` followed by one blank, kept to 255
// characters.
std::string sumPreview(const SumRecord& record, const std::string& sample);

}  // namespace ledgra
