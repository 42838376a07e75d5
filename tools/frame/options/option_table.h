#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell_quote.h"
#include "tools/frame/options/option_values.h"
#include "tools/frame/record_codec.h"
#include "tools/frame/tool_settings.h"

namespace ledgra {

// One option as `--help` and the manual page describe it.
struct OptionDoc {
  std::string_view name;       // "--input"
  std::string_view shortName;  // "-i", or empty
  std::string_view values;     // the words of its values, "FILE" or "RANGE OP TEXT"; empty for a flag
  std::string_view help;

  // One value per word of `values`.
  size_t valueCount() const;
};

// An option as `--print` writes it: its name and its values.
struct WrittenOption {
  std::string name;
  std::vector<std::string> values;
};
using WrittenOptions = std::vector<WrittenOption>;

// What a program's help and manual page say besides its options.
struct ProgramText {
  std::string_view summary;                                      // the manual page's NAME line, after the program
  std::string_view description;                                  // a paragraph
  std::string_view example;                                      // one real command line, the program first
  std::string_view exitOne = "the input file cannot be opened";  // when the tool ends with exit code 1
};

// What a tool's options give: its record, its settings beyond the record,
// and each option that set any of those, as "--name VALUE..." (the options
// that a directive file cannot hold).
struct ParsedOptions {
  RecordBytes record;
  ToolSettings settings;
  std::vector<std::string> beyondRecord;
};

// The command line of one directive tool: how its options give its record
// and how a record is written back as options.
class ToolCommandLine {
 public:
  virtual ~ToolCommandLine() = default;
  virtual const ProgramText& text() const = 0;
  virtual std::vector<OptionDoc> options() const = 0;
  // What the options describe; a wrong option or value is an OptionError.
  virtual ParsedOptions parseOptions(std::span<const std::string> arguments) const = 0;
  // The record alone.
  RecordBytes parse(std::span<const std::string> arguments) const { return parseOptions(arguments).record; }
  // The options that give `record` (a broken record throws RecordFormatError).
  virtual WrittenOptions write(const RecordBytes& record) const = 0;
};

// Walks `arguments` over the options described by `docs`: each option with
// its values (also "--name=value" for one value) goes to `take` with the
// index of its row. An unknown option, a missing value or a word that is no
// option is an OptionError naming it.
void walkOptions(std::span<const OptionDoc> docs, std::span<const std::string> arguments,
                 const std::function<void(size_t row, std::span<const std::string> values)>& take);

// One row of a tool's option table over `Model`, the tool's settings: its
// directive record itself, or a struct that holds it (`record`) with what
// the options need beside it, such as `settings` (see WithSettings).
template <class Model>
struct Option {
  OptionDoc doc;
  // Sets what the option sets; a wrong value throws OptionError.
  std::function<void(Model&, std::span<const std::string> values)> apply;
  // Adds the options that give `model` what this row sets; left empty
  // when another row writes them (a list that two options fill in turn).
  std::function<void(const Model&, WrittenOptions&)> write = {};
};

// A tool's option table: its rows, and how its settings become a record
// and come back from one.
template <class Model>
class OptionTable final : public ToolCommandLine {
 public:
  using Decode = std::function<Model(const RecordBytes&)>;
  using Encode = std::function<RecordBytes(const Model&)>;

  OptionTable(ProgramText text, std::vector<Option<Model>> rows, Decode decode, Encode encode)
      : text_(text), rows_(std::move(rows)), decode_(std::move(decode)), encode_(std::move(encode)) {
    for (const Option<Model>& row : rows_) docs_.push_back(row.doc);
  }

  const ProgramText& text() const override { return text_; }
  std::vector<OptionDoc> options() const override { return docs_; }

  ParsedOptions parseOptions(std::span<const std::string> arguments) const override {
    Model model{};
    ParsedOptions parsed;
    walkOptions(docs_, arguments, [&](size_t row, std::span<const std::string> values) {
      const ToolSettings before = settingsOf(model);
      try {
        rows_[row].apply(model, values);
      } catch (const OptionError& error) {
        throw OptionError(std::string(rows_[row].doc.name) + ": " + error.what());
      }
      if (settingsOf(model) != before) {
        std::string given(rows_[row].doc.name);
        for (const std::string& value : values) given += " " + quoteForShell(value);
        parsed.beyondRecord.push_back(std::move(given));
      }
    });
    parsed.record = encode_(model);
    parsed.settings = settingsOf(model);
    return parsed;
  }
  WrittenOptions write(const RecordBytes& record) const override {
    const Model model = decode_(record);
    WrittenOptions written;
    for (const Option<Model>& row : rows_)
      if (row.write) row.write(model, written);
    return written;
  }

 private:
  static ToolSettings settingsOf(const Model& model) {
    if constexpr (requires { model.settings; })
      return model.settings;
    else
      return {};
  }

  ProgramText text_;
  std::vector<Option<Model>> rows_;
  std::vector<OptionDoc> docs_;
  Decode decode_;
  Encode encode_;
};

// The usual pair of codecs for a table whose settings are the record itself.
template <class Record>
OptionTable<Record> recordOptionTable(ProgramText text, std::vector<Option<Record>> rows) {
  return OptionTable<Record>(
      text, std::move(rows), [](const RecordBytes& bytes) { return Record::decode(RecordReader(bytes)); },
      [](const Record& record) { return record.encode(); });
}

// The settings of a tool whose options give more than its record can hold.
template <class Record>
struct WithSettings {
  Record record;
  ToolSettings settings;
};

// The codecs for such a table: a record read back gives the default settings.
template <class Record>
OptionTable<WithSettings<Record>> settingsOptionTable(ProgramText text,
                                                      std::vector<Option<WithSettings<Record>>> rows) {
  return OptionTable<WithSettings<Record>>(
      text, std::move(rows),
      [](const RecordBytes& bytes) {
        return WithSettings<Record>{Record::decode(RecordReader(bytes)), {}};
      },
      [](const WithSettings<Record>& model) { return model.record.encode(); });
}

}  // namespace ledgra
