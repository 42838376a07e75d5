#pragma once

// A small valid directive record for every tool of the catalogue that takes
// one, for the tests that run each tool through its frame.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/frame/record_codec.h"
#include "tools/frame/tool_catalogue.h"

namespace ledgra::testing {

// The files a directive names; `inputB` only counts for the join.
struct DirectiveFiles {
  std::string input;
  std::string output;
  std::string inputB;
};

// A record of tool `id` that reads `files.input` (and B) and writes
// `files.output`, with one entry in its table where it has one.
RecordBytes sampleDirective(ToolId id, const DirectiveFiles& files);

// The count of a record's entry table: its offset, and the name the
// refusal of a count above 50 gives it. Nothing for a record without one.
struct CountField {
  size_t offset;
  const char* name;
};
std::optional<CountField> countField(ToolId id);

// Every tool of the catalogue that takes a directive file, for the tests
// run once per tool.
std::vector<ToolId> directiveTools();

// Names a case of such a test by the tool's program ("ZvTU").
std::string programOfParam(const ::testing::TestParamInfo<ToolId>& info);

}  // namespace ledgra::testing
