#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "viewer/random_bytes.h"
#include "wind/browse_window.h"

namespace ledgra {

// The lines of a text file for the browse window, found as they are
// needed: the file is read ahead only as far as the lines asked for, and
// only the end of each line is kept (8 bytes a line); the text is read
// from the file when it is shown. A line ends at CR, LF or CR LF; Ctrl+Z
// ends the file; lines have any length. Running out of memory for the
// index is the toolkit's fatal error 6.
class FileLines final : public BrowseLines {
 public:
  static constexpr size_t kScanBlock = 1 << 18;

  // `scanBlock` is how much is read ahead at a time.
  explicit FileLines(std::unique_ptr<RandomBytes> bytes, size_t scanBlock = kScanBlock);

  bool hasLine(int64_t n) override;
  int64_t count() override;
  int64_t length(int64_t n) override;
  std::string text(int64_t n, int64_t first, size_t size) override;
  char charAt(int64_t n, int64_t col) override;
  int64_t longestKnown() override { return longest_; }

  // Lines found so far.
  int64_t indexedCount() const { return static_cast<int64_t>(ends_.size()); }

 private:
  // A table that grows in chunks, so that growing never copies it: its
  // memory is 8 bytes an entry and little more.
  class EndTable {
   public:
    size_t size() const { return size_; }
    uint64_t operator[](size_t i) const { return chunks_[i / kChunk][i % kChunk]; }
    uint64_t& back() { return chunks_[(size_ - 1) / kChunk][(size_ - 1) % kChunk]; }
    void push_back(uint64_t entry) {
      if (size_ % kChunk == 0) chunks_.push_back(std::make_unique_for_overwrite<uint64_t[]>(kChunk));
      chunks_.back()[size_ % kChunk] = entry;
      ++size_;
    }

   private:
    static constexpr size_t kChunk = 1 << 16;
    std::vector<std::unique_ptr<uint64_t[]>> chunks_;
    size_t size_ = 0;
  };

  // Reads on until line n is found or the file ends; true when it exists.
  bool findLine(int64_t n);
  void scanBlock();
  void addLine(uint64_t textEnd, unsigned endLength);
  void endFile(uint64_t offset);
  uint64_t lineStart(int64_t n) const;
  uint64_t textEnd(int64_t n) const;
  // Byte `offset` of the file through a one-block cache; false past the end.
  bool byteAt(uint64_t offset, char& byte);

  std::unique_ptr<RandomBytes> bytes_;
  // Per line: the offset after its text, and in the top two bits the length
  // of its line end (0 at the end of the file, 1 for CR or LF, 2 for CR LF).
  EndTable ends_;
  uint64_t scanned_ = 0;    // bytes looked at
  uint64_t lineStart_ = 0;  // where the line being looked for begins
  bool afterCarriageReturn_ = false;  // the last byte looked at ended a line with CR
  bool ended_ = false;
  int64_t longest_ = 0;
  size_t scanBlock_;
  std::vector<char> scanBuffer_;

  std::vector<char> block_;
  uint64_t blockStart_ = 0;
  size_t blockFill_ = 0;
};

}  // namespace ledgra
