#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/records/fix_record.h"
#include "tools/frame/tool_frame.h"

namespace ledgra {

// The characters that separate fields: codes 0 to 31 always, and the
// record's delimiters, or the blank when it names none.
class DelimiterSet {
 public:
  explicit DelimiterSet(std::string_view delimiters);
  bool contains(char c) const { return members_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> members_{};
};

// Sets `fields` to the fields of `line`, trimmed first. A run of delimiters
// between two fields separates them like one; a run of k delimiters after
// the last field gives k - 1 empty fields.
void splitFields(std::string_view line, const DelimiterSet& delimiters,
                 std::vector<std::string_view>& fields);

// The widest text of each field position over a file; a position that no
// non-empty field has reached has width 0.
class FieldWidths {
 public:
  void widen(size_t position, size_t length);  // position from 0
  size_t width(size_t position) const { return position < widths_.size() ? widths_[position] : 0; }

 private:
  std::vector<size_t> widths_;
};

// Reads the input twice: first for the widths of the field positions, then
// to write every line with each field padded with blanks to its width.
void fixFields(const FixRecord& record, TextReader& input, TextWriter& output);

int fixMain(int argc, char** argv);

}  // namespace ledgra
