// Every directive record written by --print reads back by --save to the
// same bytes, over random records of every tool.
#include <gtest/gtest.h>

#include <random>

#include "tools/frame/options/command_line.h"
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
#include "tools/frame/tool_catalogue.h"

namespace ledgra {
namespace {

// Where each record keeps the count of a table, and its width.
struct CountField {
  size_t offset;
  size_t width;
};

std::vector<CountField> countFields(ToolId id) {
  switch (id) {
    case ToolId::cut: return {{CutRecord::kFieldCount, 1}};
    case ToolId::find: return {{FindRecord::kConditionCount, 1}};
    case ToolId::sum: return {{SumRecord::kFieldCount, 1}};
    case ToolId::countMultiples: return {{CountMultiplesRecord::kFieldCount, 1}};
    case ToolId::deleteMultiples: return {{DeleteMultiplesRecord::kFieldCount, 1}};
    case ToolId::csv: return {{CsvRecord::kFieldCount, 1}};
    case ToolId::sort: return {{SortRecord::kKeyCount, 2}};
    case ToolId::join: return {{JoinRecord::kFieldCountA, 1}, {JoinRecord::kFieldCountB, 1}};
    case ToolId::calc: return {{CalcRecord::kFieldCount, 2}};
    case ToolId::report: return {{ReportRecord::kFieldCount, 2}};
    default: return {};
  }
}

// Random bytes with every count within the 50 slots. Half the records
// take their bytes from a few values (0, 1, 2, 255, blanks and letters),
// so short strings, equal keys and the named codes turn up often.
RecordBytes randomRecord(const ToolInfo& tool, std::mt19937& random) {
  RecordBytes bytes(tool.recordSize);
  const bool fewValues = random() % 2 == 0;
  constexpr uint8_t kFew[] = {0, 1, 2, 3, 7, 255, ' ', 'A', '-', '\'', '\\'};
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(fewValues ? kFew[random() % std::size(kFew)] : random());
  for (const CountField count : countFields(tool.id)) {
    bytes[count.offset] = static_cast<uint8_t>(random() % (kTableSlots + 1));
    if (count.width == 2) bytes[count.offset + 1] = 0;
  }
  return bytes;
}

template <class Record, class Change>
RecordBytes changed(const RecordBytes& bytes, Change change) {
  Record record = Record::decode(RecordReader(bytes));
  change(record);
  return record.encode();
}

// The record as --save writes it: the bytes the record defines, with what
// it leaves undefined normalised (working bytes to 0, codes that mean the
// same to one value each, the unused bytes of a starting total to 0).
RecordBytes normalised(ToolId id, const RecordBytes& bytes) {
  switch (id) {
    case ToolId::cut:
      return changed<CutRecord>(bytes, [](CutRecord& record) {
        for (FieldSpec& field : record.fields)
          if (!field.isColumnRange()) field.kind = 1;
      });
    case ToolId::find:
      return changed<FindRecord>(bytes, [](FindRecord& record) {
        for (FindCondition& condition : record.conditions) condition.matched = 0;
      });
    case ToolId::sum:
      return changed<SumRecord>(bytes, [](SumRecord& record) {
        for (SumField& field : record.fields) {
          if (field.isIntegerSum()) {
            field.total[4] = field.total[5] = 0;
          } else {
            field.sumType = 1;
            if (field.total[0] == 0) field.total = {};
          }
        }
      });
    case ToolId::csv:
      return changed<CsvRecord>(bytes, [](CsvRecord& record) {
        for (CsvField& field : record.fields)
          if (field.fieldType > kCsvAlpha) field.fieldType = 3;
      });
    case ToolId::sort:
      return changed<SortRecord>(bytes, [](SortRecord& record) {
        for (SortKey& key : record.keys)
          if (!key.ascending()) key.order = SortKey::kDescending;
      });
    case ToolId::countMultiples: return changed<CountMultiplesRecord>(bytes, [](auto&) {});
    case ToolId::deleteMultiples: return changed<DeleteMultiplesRecord>(bytes, [](auto&) {});
    case ToolId::fix: return changed<FixRecord>(bytes, [](auto&) {});
    case ToolId::join: return changed<JoinRecord>(bytes, [](auto&) {});
    case ToolId::calc: return changed<CalcRecord>(bytes, [](auto&) {});
    case ToolId::report: return changed<ReportRecord>(bytes, [](auto&) {});
    case ToolId::combine: break;
  }
  return bytes;
}

// What --print writes, read back as a shell reads it, then saved.
RecordBytes printedAndSaved(const ToolInfo& tool, const RecordBytes& bytes) {
  const ToolCommandLine& commandLine = *tool.commandLine();
  std::string text = writeCommandLines(tool.program, commandLine.write(bytes));
  std::vector<std::string> words = splitShellWords(text);
  EXPECT_EQ(words.at(0), tool.program);
  words.erase(words.begin());
  return commandLine.parse(words);
}

TEST(OptionsRoundTrip, RandomRecordsOfEveryToolComeBackByteForByte) {
  std::mt19937 random(20261220);
  for (const ToolInfo& tool : toolCatalogue()) {
    if (!tool.takesDirective()) continue;
    for (int i = 0; i < 1000; ++i) {
      const RecordBytes bytes = randomRecord(tool, random);
      const RecordBytes expected = normalised(tool.id, bytes);
      RecordBytes saved;
      try {
        saved = printedAndSaved(tool, bytes);
      } catch (const std::exception& error) {
        FAIL() << tool.program << " record " << i << ": " << error.what() << "\n"
               << writeCommandLines(tool.program, tool.commandLine()->write(bytes));
      }
      ASSERT_EQ(saved, expected) << tool.program << " record " << i << "\n"
                                 << writeCommandLines(tool.program, tool.commandLine()->write(bytes));
    }
  }
}

TEST(OptionsRoundTrip, ANewRecordPrintsAsItsFilesAlone) {
  for (const ToolInfo& tool : toolCatalogue()) {
    if (!tool.takesDirective()) continue;
    const RecordBytes fresh = tool.commandLine()->parse({});
    EXPECT_EQ(printedAndSaved(tool, fresh), fresh) << tool.program;
  }
  EXPECT_EQ(writeCommandLines("ZvTU", toolInfo(ToolId::cut).commandLine()->write(CutRecord{}.encode())),
            "ZvTU \\\n  --input - \\\n  --output -\n");
}

}  // namespace
}  // namespace ledgra
