#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/frame/tool_settings.h"

namespace ledgra {

// How a key's columns are compared.
enum class SortKeyKind : uint8_t {
  text,    // byte by byte, a prefix first
  number,  // as signed decimals; a key that is not a number sorts first
};

// Settings of a sort beyond its directive record (the record has no room
// for them); a run from a directive file uses the defaults.
struct SortToolSettings {
  // Bytes the sort may hold lines in: the engine's pages (up to 32,767
  // lines; past its slots they stay in memory while they fit) and the
  // batches of the stable sort past them, whose sorted runs go to a work
  // file and are merged when the input does not fit.
  size_t memoryBudget = kDefaultSortMemoryBudget;
  // Threads that sort runs; 0 takes the processors, up to 8.
  unsigned threads = 0;
  // The kind of each key of the record, in the record's order; keys past
  // the end of this list are text.
  std::vector<SortKeyKind> keyKinds;
};

}  // namespace ledgra
