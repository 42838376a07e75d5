/*
 * Holds the string, count and byte-block access of the record codec, in which each access is
 * checked against the record's end.
 */
#include "tools/frame/record_codec.h"

#include <algorithm>

namespace ledgra {

std::string RecordReader::str(size_t offset, size_t capacity) const {
  const size_t length = std::min<size_t>(at(offset), capacity);
  const auto chars = bytes(offset + 1, length);
  return std::string(chars.begin(), chars.end());
}

int RecordReader::count(size_t offset, const char* fieldName, int slots) const {
  const int value = at(offset);
  if (value > slots) throw RecordFormatError(fieldName);
  return value;
}

std::span<const uint8_t> RecordReader::bytes(size_t offset, size_t width) const {
  // Comparing the width with what is left, rather than adding it to the offset, keeps a huge
  // offset from wrapping round to a small sum.
  if (offset > bytes_.size() || width > bytes_.size() - offset)
    throw std::out_of_range("record offset");
  return bytes_.subspan(offset, width);
}

void RecordWriter::str(size_t offset, size_t capacity, std::string_view text) {
  const size_t length = std::min(text.size(), capacity);
  at(offset) = static_cast<uint8_t>(length);
  // The rest of the field is left as it is, which in a new record means zeros.
  for (size_t i = 0; i < length; ++i) at(offset + 1 + i) = static_cast<uint8_t>(text[i]);
}

void RecordWriter::bytes(size_t offset, std::span<const uint8_t> data) {
  for (size_t i = 0; i < data.size(); ++i) at(offset + i) = data[i];
}

}  // namespace ledgra
