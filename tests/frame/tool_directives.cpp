/*
 * Turns a tool id and file names into the encoded bytes of a small directive, by filling that
 * tool's record type and calling its encode. A parameterized suite takes its ids from
 * directiveTools, labels them with programOfParam and writes the bytes of sampleDirective to the
 * file the tool is run on. For the same ids, countField tells where the record keeps the count of
 * the table that got the one entry.
 */
#include "tests/frame/tool_directives.h"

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

namespace ledgra::testing {

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// ToolId grows. An id that leaves the switch, as combine does, gets an empty record.
RecordBytes sampleDirective(ToolId id, const DirectiveFiles& files) {
  const std::string& in = files.input;
  const std::string& out = files.output;
  switch (id) {
    case ToolId::cut: return CutRecord{in, out, {FieldSpec::columns(1, 255)}}.encode();
    case ToolId::find: return FindRecord{in, out, false, {{kConnectiveFirst, kOperatorEqual, 1, 1, 0, "a"}}}.encode();
    case ToolId::sum: return SumRecord{in, out, {SumField::integerSum(3, 1)}}.encode();
    case ToolId::countMultiples: return CountMultiplesRecord{in, out, true, {{1, 1}}}.encode();
    case ToolId::deleteMultiples: return DeleteMultiplesRecord{in, out, {{1, 1}}}.encode();
    case ToolId::csv: return CsvRecord{in, out, {{1, 3, kCsvAlpha}}}.encode();
    case ToolId::fix: return FixRecord{in, out, ""}.encode();
    case ToolId::sort: return SortRecord{in, out, SortRecord::kShellRecordSize, {{SortKey::kAscending, 1, 255}}}.encode();
    case ToolId::join: {
      JoinRecord record;
      record.inputFile = in;
      record.inputFileB = files.inputB;
      record.outputFile = out;
      // Only table A gets an entry, the one whose count countField gives for the join.
      record.fieldsA = {{1, 255}};
      return record.encode();
    }
    case ToolId::calc: {
      CalcRecord record;
      record.inputFile = in;
      record.outputFile = out;
      record.equation = "F1";
      // Setting fields[0] by index does not change the count, so fieldCount must be kept in step
      // by hand.
      record.fieldCount = 1;
      record.fields[0] = {3, 1};
      return record.encode();
    }
    case ToolId::report: {
      ReportRecord record;
      record.inputFile = in;
      record.outputFile = out;
      record.fields = {{"", 1, 3, 0}};
      return record.encode();
    }
    case ToolId::combine: break;
  }
  return {};
}

std::optional<CountField> countField(ToolId id) {
  switch (id) {
    case ToolId::cut: return CountField{CutRecord::kFieldCount, "fieldCount"};
    case ToolId::find: return CountField{FindRecord::kConditionCount, "conditionCount"};
    case ToolId::sum: return CountField{SumRecord::kFieldCount, "fieldCount"};
    case ToolId::countMultiples: return CountField{CountMultiplesRecord::kFieldCount, "fieldCount"};
    case ToolId::deleteMultiples: return CountField{DeleteMultiplesRecord::kFieldCount, "fieldCount"};
    case ToolId::csv: return CountField{CsvRecord::kFieldCount, "fieldCount"};
    case ToolId::sort: return CountField{SortRecord::kKeyCount, "keyCount"};
    case ToolId::join: return CountField{JoinRecord::kFieldCountA, "fieldCountA"};
    case ToolId::calc: return CountField{CalcRecord::kFieldCount, "fieldCount"};
    case ToolId::report: return CountField{ReportRecord::kFieldCount, "fieldCount"};
    case ToolId::fix:
    case ToolId::combine: break;
  }
  return std::nullopt;
}

// Keeps the catalogue's order. A tool that starts to take a directive joins the suites by itself
// and then needs a case in sampleDirective, or its tests write an empty directive.
std::vector<ToolId> directiveTools() {
  std::vector<ToolId> ids;
  for (const ToolInfo& tool : toolCatalogue())
    if (tool.takesDirective()) ids.push_back(tool.id);
  return ids;
}

// GoogleTest needs these names to be unique within a suite, so two tools with one program name
// would clash.
std::string programOfParam(const ::testing::TestParamInfo<ToolId>& info) {
  return std::string(toolInfo(info.param).program);
}

}  // namespace ledgra::testing
