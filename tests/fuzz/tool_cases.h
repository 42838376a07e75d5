#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/frame/tool_catalogue.h"

namespace ledgra::fuzz {

// One tool's processing of text lines, through its library: a directive
// record of the tool's size (from the catalogue) at the start of the input,
// then the settings the tool takes besides, then its input text. Records
// that break their format end the case, as they end the tool.
void processToolInput(const ToolInfo& tool, const uint8_t* data, size_t size);

// A valid input of the tool's case: a record as the shell writes it and a
// few lines that it changes.
std::string toolSeed(const ToolInfo& tool);

}  // namespace ledgra::fuzz
