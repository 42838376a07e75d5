#pragma once

#include <cstddef>
#include <vector>

namespace ledgra {

// What a tool takes beyond its directive record: settings that only its
// options can give, for the record has no room for them. A run from a
// directive file leaves them at these defaults, which behave exactly as the
// record alone. A new setting is one field here and one row in the tool's
// option table; a setting left at its default stays out of --print, and
// --save refuses one that is not.

struct FindSettings {
  // The conditions, by their place in the record from 0, that compare the
  // field with their value as numbers rather than as texts.
  std::vector<size_t> numericConditions;

  bool operator==(const FindSettings&) const = default;
};

// Decimals that a real result is written with.
inline constexpr int kDefaultDecimals = 2;
inline constexpr int kMostDecimals = 30;

struct SumSettings {
  int decimals = kDefaultDecimals;
  // Also read "1,234.50" and "100.00-", as ledgers write numbers.
  bool ledgerNumbers = false;

  bool operator==(const SumSettings&) const = default;
};

struct CalcSettings {
  int decimals = kDefaultDecimals;

  bool operator==(const CalcSettings&) const = default;
};

// The bytes a sort may hold lines in, and the least that --memory takes
// (the most is the machine's memory).
inline constexpr size_t kDefaultSortMemoryBudget = size_t{64} << 20;
inline constexpr size_t kSmallestSortMemoryBudget = size_t{256} << 10;

struct SortSettings {
  size_t memoryBudget = kDefaultSortMemoryBudget;
  // The keys, by their place in the record from 0, that compare their
  // columns as signed decimal numbers rather than as texts.
  std::vector<size_t> numberKeys;

  bool operator==(const SortSettings&) const = default;
};

// Every tool's settings beyond its record; each tool reads its own member.
struct ToolSettings {
  FindSettings find;
  SumSettings sum;
  CalcSettings calc;
  SortSettings sort;

  bool operator==(const ToolSettings&) const = default;
};

}  // namespace ledgra
