#pragma once

#include <string>

#include "shell/shell.h"
#include "tools/frame/records/count_multiples_record.h"

namespace ledgra {

// The count-multiples editor: key fields marked on input A's sample and
// whether a run is reported by its key fields or its whole first line,
// saved as a directive file and run with the count-multiples tool.
void runCountMultiplesEditor(Shell& shell);

// What a run's report would begin with for `sample`: its first 79
// characters when the whole line is reported, else each key field's text
// followed by one blank, kept to 255 characters.
std::string countMultiplesPreview(const CountMultiplesRecord& record, const std::string& sample);

}  // namespace ledgra
