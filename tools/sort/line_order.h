#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/frame/records/sort_record.h"
#include "tools/sort/sort_settings.h"

namespace ledgra {

// A line as an item of the sort engine: its length byte, then its
// characters; the rest of the item carries nothing. The item must hold the
// line, which it does for every line shorter than the item. A length above
// 252 does not fit the byte: the byte then says that the line fills the
// item, that it leaves one byte spare, or that the item's last two bytes
// give the number of spare bytes.
inline constexpr uint8_t kLongestInLengthByte = 252;
inline constexpr uint8_t kLineFillsItem = 253;
inline constexpr uint8_t kLineLeavesOneByte = 254;
inline constexpr uint8_t kSpareCountAtEnd = 255;

inline std::string_view itemLine(const uint8_t* item, size_t itemSize) {
  size_t length = item[0];
  if (length > kLongestInLengthByte) {
    size_t spare = 0;
    if (item[0] == kLineLeavesOneByte) spare = 1;
    if (item[0] == kSpareCountAtEnd) spare = item[itemSize - 2] | size_t{item[itemSize - 1]} << 8;
    length = itemSize - 1 - spare;
  }
  return {reinterpret_cast<const char*>(item + 1), length};
}

// Orders lines by their key fields in turn: the first key whose fields
// differ decides, ascending or descending; lines equal in every key (or
// with no keys) are not ordered. A number key that is not a number sorts
// before every number, in either direction.
class LineOrder {
 public:
  // An order of lines only, not of the engine's items.
  explicit LineOrder(const std::vector<SortKey>& keys, const std::vector<SortKeyKind>& kinds = {})
      : LineOrder(keys, 0, kinds) {}
  // An order of lines and of the engine's items of `itemSize` bytes.
  LineOrder(const std::vector<SortKey>& keys, size_t itemSize, const std::vector<SortKeyKind>& kinds = {});
  bool before(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }
  // Below, at or above zero as a comes before, level with or after b.
  int compare(std::string_view a, std::string_view b) const;
  bool operator()(const uint8_t* a, const uint8_t* b) const {
    return before(itemLine(a, itemSize_), itemLine(b, itemSize_));
  }

  bool hasNumberKey() const;
  // A number whose order, where two lines' numbers differ, is their order:
  // the first eight bytes of a first text key. Equal numbers say nothing.
  uint64_t leadingKey(std::string_view line) const;
  uint64_t itemLeadingKey(const uint8_t* item) const { return leadingKey(itemLine(item, itemSize_)); }

 private:
  struct Key {
    int start;
    int length;
    bool ascending;
    SortKeyKind kind;
  };
  std::vector<Key> keys_;
  size_t itemSize_;
};

}  // namespace ledgra
