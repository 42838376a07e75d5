#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace ledgra {

class ToolCommandLine;

// The tools of the suite, in the order of the catalogue.
enum class ToolId {
  cut,
  find,
  sum,
  countMultiples,
  deleteMultiples,
  csv,
  fix,
  sort,
  join,
  calc,
  report,
  combine,
};

// Everything that names one tool, kept in one row: the program and the
// command word the shell starts it by, its banner, the size of its directive
// record, the extensions of its directive files and its label in the shell's
// menu. Adding a tool means its record, its processing, its editor and a row.
struct ToolInfo {
  ToolId id;
  std::string_view program;             // file name in bin/, e.g. "ZvTU"
  std::string_view commandWord;         // the link the shell runs, e.g. "ZvTU2"
  std::string_view bannerName;          // banner line 1, first part, e.g. "ZvTU "
  std::string_view version;             // banner line 1, second part
  std::string_view requiredLine;        // banner line 3
  size_t recordSize;                    // bytes of the directive record; 0 for none
  std::string_view directiveExtension;  // the default directive is "Ledgra" + this
  std::string_view batchExtension;      // numbered directives beside a batch file
  std::string_view menuLabel;           // the item that opens its editor
  bool directiveFailureExits1 = false;  // else the run-time error report
  bool inputFailureExits1 = true;       // else the run-time error report

  bool takesDirective() const { return recordSize != 0; }
  // The tool's option table (tools/frame/options/); null for a tool
  // without a directive record.
  const ToolCommandLine* commandLine() const;
  // "Ledgra.tu" and the like: the directive file the shell saves by default.
  std::string defaultDirectiveName() const;
};

// Every tool, one row each.
std::span<const ToolInfo> toolCatalogue();

// The row of `id`.
const ToolInfo& toolInfo(ToolId id);

}  // namespace ledgra
