#pragma once

#include <string>

#include "shell/shell.h"
#include "tools/frame/records/delete_multiples_record.h"

namespace ledgra {

// The delete-multiples editor: key fields marked on input A's sample,
// saved as a directive file and run with the delete-multiples tool.
void runDeleteMultiplesEditor(Shell& shell);

// Each key field's text of `sample` followed by one blank, kept to 255
// characters.
std::string deleteMultiplesPreview(const DeleteMultiplesRecord& record, const std::string& sample);

}  // namespace ledgra
