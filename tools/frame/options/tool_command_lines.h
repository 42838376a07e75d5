#pragma once

#include "tools/frame/options/option_table.h"

namespace ledgra {

// The option table of each directive tool; ToolInfo::commandLine() gives
// the one of a catalogue row.
const ToolCommandLine& cutCommandLine();
const ToolCommandLine& findCommandLine();
const ToolCommandLine& sumCommandLine();
const ToolCommandLine& countMultiplesCommandLine();
const ToolCommandLine& deleteMultiplesCommandLine();
const ToolCommandLine& csvCommandLine();
const ToolCommandLine& fixCommandLine();
const ToolCommandLine& sortCommandLine();
const ToolCommandLine& joinCommandLine();
const ToolCommandLine& calcCommandLine();
const ToolCommandLine& reportCommandLine();

}  // namespace ledgra
