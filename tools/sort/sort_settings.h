#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ledgra {

// How a key's columns are compared.
enum class SortKeyKind : uint8_t {
  text,    // byte by byte, a prefix first
  number,  // as signed decimals; a key that is not a number sorts first
};

// Settings of a sort beyond its directive record (the record has no room
// for them); a run from a directive file uses the defaults.
struct SortToolSettings {
  static constexpr size_t kDefaultMemoryBudget = size_t{64} << 20;

  // Bytes the sort may hold lines in; above it, sorted runs go to work
  // files and are merged.
  size_t memoryBudget = kDefaultMemoryBudget;
  // Threads that sort runs; 0 takes the processors, up to 8.
  unsigned threads = 0;
  // The kind of each key of the record, in the record's order; keys past
  // the end of this list are text.
  std::vector<SortKeyKind> keyKinds;
};

}  // namespace ledgra
