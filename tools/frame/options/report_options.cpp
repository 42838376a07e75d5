/*
 * Turns the options of a paged report into the bytes of a ReportRecord, and such a record back
 * into options. Parsing applies the table's setters to one ReportSettings, where a title, footer
 * or field takes the next free place and a heading or width changes the field added last, so the
 * order of the options matters. Writing decodes the bytes into the same settings and puts the
 * options out in an order that rebuilds the record.
 */
#include "tools/frame/options/common_options.h"
#include "tools/frame/options/tool_command_lines.h"
#include "tools/frame/records/report_record.h"

namespace ledgra {
namespace {

// The record and how many titles and footers the options gave so far:
// each --title fills the next title line.
struct ReportSettings {
  ReportRecord record;
  size_t titlesGiven = 0;
  size_t footersGiven = 0;
};

// The accessors are generic so that one lambda can serve both ways: it gives a reference to assign
// to from settings being parsed, and a const one from const settings.
auto inputFile = [](auto& settings) -> auto& { return settings.record.inputFile; };
auto outputFile = [](auto& settings) -> auto& { return settings.record.outputFile; };
auto lineSize = [](auto& settings) -> auto& { return settings.record.lineSize; };
auto pageLength = [](auto& settings) -> auto& { return settings.record.pageLength; };

using Lines = std::array<std::string, 3>;

// Makes a repeatable option over one of the record's arrays of three lines. The member pointers
// choose the array and its counter, so titles and footers are counted apart.
Option<ReportSettings> linesOption(OptionDoc doc, Lines ReportRecord::*lines, size_t ReportSettings::*given) {
  return {doc,
          [=](ReportSettings& settings, std::span<const std::string> values) {
            // The count is both the limit and the next index: the first --title goes to titles[0],
            // the third to titles[2], and a fourth is refused before it could index past the
            // array.
            if (settings.*given == 3) throw OptionError("at most 3 may be given");
            (settings.record.*lines)[(settings.*given)++] = readText(values[0], ReportRecord::kTextCapacity);
          },
          [=](const ReportSettings& settings, WrittenOptions& out) {
            const Lines& texts = settings.record.*lines;
            // Trailing empty lines are dropped, inner ones kept: with A, empty, C all three are
            // written, since leaving out the second would move C up to line two.
            size_t used = texts.size();
            while (used > 0 && texts[used - 1].empty()) --used;
            for (size_t i = 0; i < used; ++i) out.push_back({std::string(doc.name), {texts[i]}});
          }};
}

// The reference points into the list, so use it before another field is appended.
ReportField& lastField(ReportSettings& settings) {
  if (settings.record.fields.empty()) throw OptionError("comes after --field");
  return settings.record.fields.back();
}

// A heading and a width must follow their own --field, because on reading they apply to the field
// given last. This one writer therefore covers all three options.
void writeFields(const ReportSettings& settings, WrittenOptions& out) {
  for (const ReportField& field : settings.record.fields) {
    out.push_back({"--field", {writeRange(field.start, field.length)}});
    if (!field.heading.empty()) out.push_back({"--heading", {field.heading}});
    if (field.width != 0) out.push_back({"--width", {std::to_string(field.width)}});
  }
}

}  // namespace

const ToolCommandLine& reportCommandLine() {
  static const OptionTable<ReportSettings> table(
      {"print a paged report with titles, headings and footers",
       "Prints every input line as one report line of the fields, each centred under its heading. "
       "Every page starts with the titles (the first with today's date and the page number), a "
       "blank line and the headings, and ends with the footers; a form feed separates pages.",
       "ZvRW --input customers.txt --output report.txt --title Customers --field 1-5 --heading Id "
       "--field 7-26 --heading Name --footer 'Ledgra sample data' --page-length 24",
       "the page length or the line size is too small"},
      {
          inputOption<ReportSettings>(inputFile),
          fileOption<ReportSettings>(
              {"--output", "-o", "FILE", "the output file, created anew; - writes standard output (the default)"},
              outputFile),
          linesOption({"--title", "-t", "TEXT", "the next title line (at most 3)"}, &ReportRecord::titles,
                      &ReportSettings::titlesGiven),
          linesOption({"--footer", "", "TEXT", "the next footer line (at most 3)"}, &ReportRecord::footers,
                      &ReportSettings::footersGiven),
          numberOption<ReportSettings>({"--line-size", "-w", "N", "characters a report line holds, at least 20 (80)"},
                                       lineSize, INT16_MIN, INT16_MAX),
          numberOption<ReportSettings>({"--page-length", "-l", "N", "lines a page holds, at least 3 (66)"}, pageLength,
                                       INT16_MIN, INT16_MAX),
          {{"--field", "-f", "RANGE", "the next report column: the columns RANGE of the input line"},
           [](ReportSettings& settings, std::span<const std::string> values) {
             const ColumnRange range = readColumnRange(values[0]);
             ReportField field;
             field.start = range.start;
             field.length = range.length;
             appendEntry(settings.record.fields, field);
           },
           writeFields},
          {{"--heading", "", "TEXT", "the heading of the field given last (FLD and its number by default)"},
           [](ReportSettings& settings, std::span<const std::string> values) {
             lastField(settings).heading = readText(values[0], ReportField::kHeadingCapacity);
           }},
          {{"--width", "", "N", "the stored column width of the field given last (the writer computes its own)"},
           [](ReportSettings& settings, std::span<const std::string> values) {
             // The range 0 to 255 makes the cast to one byte exact.
             lastField(settings).width = static_cast<uint8_t>(readWholeNumber(values[0], 0, 255));
           }},
      },
      [](const RecordBytes& bytes) { return ReportSettings{ReportRecord::decode(RecordReader(bytes))}; },
      [](const ReportSettings& settings) { return settings.record.encode(); });
  return table;
}

}  // namespace ledgra
