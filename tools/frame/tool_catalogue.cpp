/*
 * Holds the table that describes the tools and the lookups into it. The rows are constant and live
 * as long as the program, so callers may keep the references and spans they get. A row's place is
 * its key: toolInfo indexes by the ToolId value without searching.
 */
#include "tools/frame/tool_catalogue.h"

#include "tools/frame/records/calc_record.h"
#include "tools/frame/records/count_multiples_record.h"
#include "tools/frame/records/csv_record.h"
#include "tools/frame/records/cut_record.h"
#include "tools/frame/records/delete_multiples_record.h"
#include "tools/frame/records/find_record.h"
#include "tools/frame/records/fix_record.h"
#include "tools/frame/records/join_record.h"
#include "tools/frame/records/report_record.h"
#include "tools/frame/records/sort_record.h"
#include "tools/frame/records/sum_record.h"

namespace ledgra {
namespace {

// Shared by the rows that end this line with a full stop; the sort row spells its own without one.
constexpr std::string_view kRequired = "Command file required.";

// The rows in ToolId order. The last two flags are how a failure to open
// the directive file and the input end: exit 1, or the run-time error report.
const ToolInfo kCatalogue[] = {
    {ToolId::cut, "ZvTU", "ZvTU2", "ZvTU ", "version 2.0a", kRequired, CutRecord::kSize, ".tu", ".T",
     " Cols (ZvTU)"},
    {ToolId::find, "ZvFind", "ZvFind2", "ZvFind ", "version 2.0a", kRequired, FindRecord::kSize, ".tf", ".F",
     " Rows (ZvFind) "},
    {ToolId::sum, "ZvSum", "ZvSum2", "ZvSum ", "version 2.0a", kRequired, SumRecord::kSize, ".sum", ".SU",
     " Sum column"},
    {ToolId::countMultiples, "ZvCntM", "ZvCntM2", "ZvCntM ", "version 2.0a", kRequired,
     CountMultiplesRecord::kSize, ".cnt", ".CM", " Count multiples"},
    {ToolId::deleteMultiples, "ZvDelM", "ZvDelM2", "ZvDelM ", "version 2.0a", kRequired,
     DeleteMultiplesRecord::kSize, ".del", ".DM", " Delete multiples "},
    {ToolId::csv, "ZvCSV", "ZvCsv", "ZvCSV ", "version 2.0a", kRequired, CsvRecord::kSize, ".csv", ".CV",
     " Comma Delimited"},
    {ToolId::fix, "ZvFix", "ZvFix", "ZvFix ", "version 2.0a", kRequired, FixRecord::kSize, ".fix", ".FX",
     " Fixed Field"},
    {ToolId::sort, "ZvSort", "ZvSort2", "ZVSORT ", "Version 2.0a", "Command file required", SortRecord::kSize,
     ".srt", ".S", " Sort(ZvSort) ", /*directiveFailureExits1=*/true, /*inputFailureExits1=*/false},
    {ToolId::join, "ZvJoin", "ZvJoin2", "ZVJoin ", "version 2.0a", kRequired, JoinRecord::kSize, ".tjd", ".J",
     " Join(ZvJoin)", /*directiveFailureExits1=*/false, /*inputFailureExits1=*/false},
    {ToolId::calc, "ZvCalc", "ZvCalc2", "ZVCalc ", "Version 2.0a", kRequired, CalcRecord::kSize, ".clc", ".C",
     " Calc (ZvCalc)", /*directiveFailureExits1=*/false, /*inputFailureExits1=*/false},
    {ToolId::report, "ZvRW", "ZvRW2", "ZVRW ", "2.0a", kRequired, ReportRecord::kSize, ".rw", ".R",
     " Report Writer(ZVRW) ", /*directiveFailureExits1=*/false, /*inputFailureExits1=*/false},
    {ToolId::combine, "ZvComb", "ZvComb", "", "", "", 0, "", "", " Combine lines"},
};

}  // namespace

// A tool without a directive has an empty extension and gets plain "Ledgra", so check
// takesDirective first.
std::string ToolInfo::defaultDirectiveName() const { return "Ledgra" + std::string(directiveExtension); }

std::span<const ToolInfo> toolCatalogue() { return kCatalogue; }

// `id` must be a declared ToolId, as there is no range check. A new tool needs its row at the same
// position as its enumerator: ToolId::sort is 7 and must stay the eighth row, or this returns
// another tool's data. Rows that leave out the two flags get the defaults, an error report for the
// directive and exit 1 for the input; sort sets the reverse.
const ToolInfo& toolInfo(ToolId id) { return kCatalogue[static_cast<size_t>(id)]; }

}  // namespace ledgra
