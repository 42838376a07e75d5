#pragma once

// Rows that many tools' option tables share: files, flags, texts, numbers
// and lists of column ranges. Each reaches what it sets through `field`: a
// member pointer of the tool's settings, or a callable that gives the
// member of a settings struct that holds the record and more.

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "tools/frame/options/option_table.h"

namespace ledgra {

// The member `member` of the record that a settings struct holds, as the
// `field` of the rows below (a table over WithSettings).
template <class Member>
auto inRecord(Member member) {
  return [=](auto& model) -> auto& { return model.record.*member; };
}

// Appends `entry` to a list of at most 50 entries.
template <class Entry>
void appendEntry(std::vector<Entry>& list, Entry entry) {
  if (list.size() >= static_cast<size_t>(kTableSlots))
    throw OptionError("at most " + std::to_string(kTableSlots) + " may be given");
  list.push_back(std::move(entry));
}

// A file name (readFileName: "-" is standard input or output).

template <class Model, class Field>
Option<Model> fileOption(OptionDoc doc, Field file, std::string standardName = "") {
  return {doc,
          [=](Model& model, std::span<const std::string> values) {
            std::invoke(file, model) = readFileName(values[0], standardName);
          },
          [=](const Model& model, WrittenOptions& out) {
            out.push_back({std::string(doc.name), {writeFileName(std::invoke(file, model), standardName)}});
          }};
}

template <class Model, class Field>
Option<Model> flagOption(OptionDoc doc, Field flag) {
  return {doc, [=](Model& model, std::span<const std::string>) { std::invoke(flag, model) = true; },
          [=](const Model& model, WrittenOptions& out) {
            if (std::invoke(flag, model)) out.push_back({std::string(doc.name), {}});
          }};
}

// A text of at most `capacity` characters, written when not empty.
template <class Model, class Field>
Option<Model> textOption(OptionDoc doc, Field text, size_t capacity) {
  return {doc,
          [=](Model& model, std::span<const std::string> values) {
            std::invoke(text, model) = readText(values[0], capacity);
          },
          [=](const Model& model, WrittenOptions& out) {
            if (!std::invoke(text, model).empty()) out.push_back({std::string(doc.name), {std::invoke(text, model)}});
          }};
}

// A number from `low` to `high`, written when it differs from a new record's.
template <class Model, class Field>
Option<Model> numberOption(OptionDoc doc, Field number, long long low, long long high) {
  return {doc,
          [=](Model& model, std::span<const std::string> values) {
            std::invoke(number, model) = static_cast<std::remove_cvref_t<decltype(std::invoke(number, model))>>(
                readWholeNumber(values[0], low, high));
          },
          [=](const Model& model, WrittenOptions& out) {
            const Model fresh{};
            if (std::invoke(number, model) != std::invoke(number, fresh))
              out.push_back({std::string(doc.name), {std::to_string(std::invoke(number, model))}});
          }};
}

// The decimals a real is written with, 0 to kMostDecimals.
template <class Model, class Field>
Option<Model> decimalsOption(OptionDoc doc, Field decimals) {
  return numberOption<Model>(doc, decimals, 0, kMostDecimals);
}

// Each use appends one column range to a list.
template <class Model, class Field>
Option<Model> rangeListOption(OptionDoc doc, Field list) {
  return {doc,
          [=](Model& model, std::span<const std::string> values) {
            appendEntry(std::invoke(list, model), readColumnRange(values[0]));
          },
          [=](const Model& model, WrittenOptions& out) {
            for (const ColumnRange& range : std::invoke(list, model))
              out.push_back({std::string(doc.name), {writeRange(range)}});
          }};
}

// The usual input and output rows; `-` is standard input and output.
template <class Model, class Field>
Option<Model> inputOption(Field file, std::string standardName = "") {
  return fileOption<Model>({"--input", "-i", "FILE", "the input file; - reads standard input"}, file, standardName);
}
template <class Model, class Field>
Option<Model> outputOption(Field file) {
  return fileOption<Model>({"--output", "-o", "FILE", "the output file, created anew; - writes standard output"}, file);
}

}  // namespace ledgra
