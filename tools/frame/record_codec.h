#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ledgra {

using RecordBytes = std::vector<uint8_t>;

// A directive record that breaks its format (a count above the table size).
// The tool frame turns it into run-time error 100 naming the file and field.
class RecordFormatError : public std::runtime_error {
 public:
  explicit RecordFormatError(const std::string& field)
      : std::runtime_error(field), field_(field) {}
  const std::string& field() const { return field_; }

 private:
  std::string field_;
};

// Every entry table in a record has this many slots.
inline constexpr int kTableSlots = 50;
// Capacity of a file name field (80 bytes with its length byte).
inline constexpr int kNameCapacity = 79;

// Reads little-endian fields at fixed offsets of a record. Offsets come from
// the layouts, which the decoders check against the record size; a read
// outside the record is a programming fault and throws std::out_of_range.
class RecordReader {
 public:
  explicit RecordReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t size() const { return bytes_.size(); }
  uint8_t u8(size_t offset) const { return at(offset); }
  uint16_t u16(size_t offset) const { return static_cast<uint16_t>(at(offset) | at(offset + 1) << 8); }
  int16_t i16(size_t offset) const { return static_cast<int16_t>(u16(offset)); }
  uint32_t u32(size_t offset) const {
    return static_cast<uint32_t>(u16(offset)) | static_cast<uint32_t>(u16(offset + 2)) << 16;
  }
  int32_t i32(size_t offset) const { return static_cast<int32_t>(u32(offset)); }
  bool boolean(size_t offset) const { return at(offset) != 0; }
  // A length-prefixed string of `capacity` characters; a length byte above
  // the capacity reads as the capacity.
  std::string str(size_t offset, size_t capacity) const;
  // A count byte of an entry table; above the slots it breaks the format.
  int count(size_t offset, const char* fieldName, int slots = kTableSlots) const;
  std::span<const uint8_t> bytes(size_t offset, size_t width) const;

 private:
  uint8_t at(size_t offset) const {
    if (offset >= bytes_.size()) throw std::out_of_range("record offset");
    return bytes_[offset];
  }
  std::span<const uint8_t> bytes_;
};

// Writes little-endian fields at fixed offsets into a zero-filled record.
class RecordWriter {
 public:
  explicit RecordWriter(size_t size) : bytes_(size, 0) {}

  void u8(size_t offset, uint8_t value) { at(offset) = value; }
  void u16(size_t offset, uint16_t value) {
    at(offset) = static_cast<uint8_t>(value);
    at(offset + 1) = static_cast<uint8_t>(value >> 8);
  }
  void i16(size_t offset, int16_t value) { u16(offset, static_cast<uint16_t>(value)); }
  void u32(size_t offset, uint32_t value) {
    u16(offset, static_cast<uint16_t>(value));
    u16(offset + 2, static_cast<uint16_t>(value >> 16));
  }
  void i32(size_t offset, int32_t value) { u32(offset, static_cast<uint32_t>(value)); }
  void boolean(size_t offset, bool value) { at(offset) = value ? 1 : 0; }
  // Stores at most `capacity` characters of `text` with its length byte.
  void str(size_t offset, size_t capacity, std::string_view text);
  void bytes(size_t offset, std::span<const uint8_t> data);

  const RecordBytes& bytes() const& { return bytes_; }
  RecordBytes bytes() && { return std::move(bytes_); }

 private:
  uint8_t& at(size_t offset) {
    if (offset >= bytes_.size()) throw std::out_of_range("record offset");
    return bytes_[offset];
  }
  RecordBytes bytes_;
};

// An entry table of a record: a count byte at `countOffset` (above the 50
// slots it breaks the format) and the entries, Entry::kSize bytes each, from
// `entriesOffset`.
template <class Entry>
std::vector<Entry> readTable(const RecordReader& record, size_t countOffset, size_t entriesOffset,
                             const char* countName) {
  const int count = record.count(countOffset, countName);
  std::vector<Entry> entries;
  entries.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    entries.push_back(Entry::decode(record, entriesOffset + Entry::kSize * static_cast<size_t>(i)));
  return entries;
}

// Writes at most 50 entries and their count.
template <class Entry>
void writeTable(RecordWriter& record, size_t countOffset, size_t entriesOffset,
                const std::vector<Entry>& entries) {
  const size_t count = std::min<size_t>(entries.size(), kTableSlots);
  record.u8(countOffset, static_cast<uint8_t>(count));
  for (size_t i = 0; i < count; ++i) entries[i].encode(record, entriesOffset + Entry::kSize * i);
}

}  // namespace ledgra
