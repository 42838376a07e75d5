#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/frame/records/sort_record.h"
#include "tools/sort/sort_settings.h"

namespace ledgra {

// A line as an item of the sort engine: its length byte, then its
// characters; the rest of the item carries nothing.
inline std::string_view itemLine(const uint8_t* item) {
  return {reinterpret_cast<const char*>(item + 1), item[0]};
}

// Orders lines by their key fields in turn: the first key whose fields
// differ decides, ascending or descending; lines equal in every key (or
// with no keys) are not ordered. A number key that is not a number sorts
// before every number, in either direction.
class LineOrder {
 public:
  explicit LineOrder(const std::vector<SortKey>& keys, const std::vector<SortKeyKind>& kinds = {});
  bool before(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }
  // Below, at or above zero as a comes before, level with or after b.
  int compare(std::string_view a, std::string_view b) const;
  bool operator()(const uint8_t* a, const uint8_t* b) const { return before(itemLine(a), itemLine(b)); }

  bool hasNumberKey() const;
  // A number whose order, where two lines' numbers differ, is their order:
  // the first eight bytes of a first text key. Equal numbers say nothing.
  uint64_t leadingKey(std::string_view line) const;
  uint64_t itemLeadingKey(const uint8_t* item) const { return leadingKey(itemLine(item)); }

 private:
  struct Key {
    int start;
    int length;
    bool ascending;
    SortKeyKind kind;
  };
  std::vector<Key> keys_;
};

}  // namespace ledgra
