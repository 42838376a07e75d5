// One valid input per tool case: the record as the shell would write it,
// the settings bytes the case reads next, and a few lines of input.
#include <string>

#include "tests/fuzz/tool_cases.h"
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

namespace ledgra::fuzz {
namespace {

// Columns 1-4 hold a name, columns 6-9 digits and column 11 starts a third value; the seeds'
// column numbers count on this. The last line breaks the pattern: 1,000 fills columns 6-10 and x
// stands in column 12.
constexpr std::string_view kLines = "anna 0012 1.50\r\nanna 0030 -2.25\r\nbert 0100 7e1\r\ncarl 1,000 x\r\n";

std::string bytesOf(const RecordBytes& record) { return std::string(record.begin(), record.end()); }

template <class Record>
std::string recordSeed(const Record& record, std::string_view after = kLines) {
  // The case takes exactly the catalogue's record size off the front, so the bytes in `after` must
  // follow the record with nothing between.
  return bytesOf(record.encode()) + std::string(after);
}

std::string cutSeed() {
  CutRecord record;
  // From the first line these columns are 0012 and anna, in the reverse of their input order.
  record.fields = {FieldSpec::columns(6, 4), FieldSpec::text(" | "), FieldSpec::columns(1, 4)};
  return recordSeed(record);
}

std::string findSeed() {
  FindRecord record;
  record.ignoreCase = true;
  // The key ANNA is in capitals while the lines have anna, so it depends on ignoreCase. The second
  // line has anna with 0030, above 0020; the bert line has a 7 in column 11.
  record.conditions = {{kConnectiveFirst, kOperatorEqual, 1, 4, 0, "ANNA"},
                       {kConnectiveAnd, kOperatorGreater, 6, 4, 0, "0020"},
                       {kConnectiveOr, kOperatorIn, 11, 4, 0, "7"}};
  return recordSeed(record);
}

std::string sumSeed() {
  SumRecord record;
  // The last line gives these fields 1,00 and a blank before x, and the bert line gives 7e1, so
  // not every value is plain digits.
  record.fields = {SumField::integerSum(6, 4), SumField::realSum(11, 5)};
  return recordSeed(record);
}

std::string countMultiplesSeed() {
  CountMultiplesRecord record;
  // The key anna stands on two neighbouring lines, bert and carl on one each: counts of 2, 1 and 1
  // make the four lines read.
  record.fields = {{1, 4}};
  return recordSeed(record);
}

std::string deleteMultiplesSeed() {
  DeleteMultiplesRecord record;
  record.fields = {{1, 4}};
  return recordSeed(record);
}

std::string csvSeed() {
  CsvRecord record;
  record.fields = {{1, 5, kCsvAlpha}, {6, 5, kCsvNumeric}, {11, 5, kCsvTrimmedAlpha}};
  return recordSeed(record);
}

std::string fixSeed() {
  FixRecord record;
  record.delimiters = ",;";
  return recordSeed(record, "anna,12;1.5\r\nbert,,7\r\ncarl;1000 ,x\r\n");
}

// The budget byte after the record: a few small pages.
std::string sortSeed() {
  SortRecord record;
  record.keys = {{SortKey::kAscending, 1, 4}, {SortKey::kDescending, 6, 4}};
  // A zero byte gives the smallest budget, 2,400 + 0 * 512 bytes. It is built by length because
  // the literal "\0" would convert to an empty string.
  return recordSeed(record, std::string(1, '\0') + std::string(kLines));
}

// Many to many, after the byte for the second buffer size: A, a zero byte, B.
std::string joinSeed() {
  JoinRecord record;
  record.keyStartA = 1;
  record.keyLengthA = 4;
  record.keyStartB = 1;
  record.keyLengthB = 4;
  record.fieldsA = {{1, 9}};
  record.fieldsB = {{6, 8}};
  record.joinMethod = JoinRecord::kManyToMany;
  // The byte 7 makes the second buffer 1 + 7 % 64 = 8 bytes, less than the line "anna red" with
  // its line end, so lines of B cross buffer ends.
  return recordSeed(record, std::string(1, '\x07') + "anna 1\r\nanna 2\r\nbert 3\r\ndora 4\r\n" +
                                std::string(1, '\0') + "anna red\r\nanna blue\r\ncarl green\r\ndora\r\n");
}

std::string calcSeed() {
  CalcRecord record;
  record.equation = "(F1+F2)*2/-F3";
  record.realOutput = true;
  record.fieldCount = 3;
  record.fields[0] = {6, 4};
  record.fields[1] = {11, 5};
  record.fields[2] = {1, 4};
  // The last line is five characters long and ends before columns 6 and 11, where the first two
  // fields start.
  return recordSeed(record, "anna 0012 1.50\r\nanna 0030 -2.25\r\n1 2 3\r\n");
}

std::string reportSeed() {
  ReportRecord record;
  // reportCase prints nothing for a record that pageSetupProblem refuses, so these sizes must stay
  // acceptable together with the titles, footers and fields.
  record.lineSize = 40;
  record.pageLength = 9;
  record.titles = {"Names", "and numbers", ""};
  record.footers = {"end of page", "", ""};
  record.fields = {{"NAME", 1, 4, 0}, {"", 6, 4, 0}, {"REAL VALUE", 11, 5, 0}};
  return recordSeed(record);
}

// Count and separator arguments, each ended by a zero byte.
std::string combineSeed() {
  // Four lines in groups of three make (4 + 3 - 1) / 3 = 2 output lines, the second one filled up.
  return std::string("3") + '\0' + "\"#|#\"" + '\0' + std::string(kLines);
}

}  // namespace

std::string toolSeed(const ToolInfo& tool) {
  switch (tool.id) {
    case ToolId::cut: return cutSeed();
    case ToolId::find: return findSeed();
    case ToolId::sum: return sumSeed();
    case ToolId::countMultiples: return countMultiplesSeed();
    case ToolId::deleteMultiples: return deleteMultiplesSeed();
    case ToolId::csv: return csvSeed();
    case ToolId::fix: return fixSeed();
    case ToolId::sort: return sortSeed();
    case ToolId::join: return joinSeed();
    case ToolId::calc: return calcSeed();
    case ToolId::report: return reportSeed();
    case ToolId::combine: return combineSeed();
  }
  return {};
}

}  // namespace ledgra::fuzz
