/*
 * Finds the option table of a catalogue row by the row's id.
 */
#include "tools/frame/options/tool_command_lines.h"

#include "tools/frame/tool_catalogue.h"

namespace ledgra {

// Null means the tool has no option table, so a caller must rule that out before using the result.
const ToolCommandLine* ToolInfo::commandLine() const {
  switch (id) {
    case ToolId::cut: return &cutCommandLine();
    case ToolId::find: return &findCommandLine();
    case ToolId::sum: return &sumCommandLine();
    case ToolId::countMultiples: return &countMultiplesCommandLine();
    case ToolId::deleteMultiples: return &deleteMultiplesCommandLine();
    case ToolId::csv: return &csvCommandLine();
    case ToolId::fix: return &fixCommandLine();
    case ToolId::sort: return &sortCommandLine();
    case ToolId::join: return &joinCommandLine();
    case ToolId::calc: return &calcCommandLine();
    case ToolId::report: return &reportCommandLine();
    case ToolId::combine: return nullptr;  // its count and separator are plain arguments
  }
  // Reached when id holds none of the listed values. Without a default label, compilers can warn
  // of a ToolId that has no case.
  return nullptr;
}

}  // namespace ledgra
