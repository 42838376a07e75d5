#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/text_reader.h"
#include "tools/frame/field_spec.h"

namespace ledgra {

// Sets `key` to the key of `line`: the column texts of `fields`, in order,
// with nothing between them. No fields give the empty key.
void lineKey(std::string_view line, std::span<const ColumnRange> fields, std::string& key);

// Called once per run with the run's first line and its number of lines.
using RunReport = std::function<void(const std::string& firstLine, uint64_t count)>;

// Reads the whole input and reports every run of consecutive lines whose
// keys equal the key of the run's first line, in input order. Only the
// run's first line and the line just read are held.
void forEachRun(TextReader& input, std::span<const ColumnRange> keyFields, const RunReport& report);

}  // namespace ledgra
