/*
 * Finds the lines of a file on demand and serves their text to a browse window. A request for a
 * line scans blocks forward until that line is indexed or the file ends, recording where each text
 * stops and how long its line end is. Text is then read back through a separate one-block cache,
 * so scanning and showing do not disturb each other. The public calls go through the index lookup
 * first, because the offset helpers assume that the line is known.
 */
#include "viewer/file_lines.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "viewer/line_stops.h"
#include "wind/fatal_error.h"

namespace ledgra {
namespace {

constexpr char kCarriageReturn = 13;
constexpr char kLineFeed = 10;
constexpr char kEndOfFile = 26;

constexpr size_t kCacheBlock = 1 << 16;
// An entry packs both values: the low 62 bits hold the offset, the top two the line end's length.
constexpr int kEndLengthShift = 62;
constexpr uint64_t kOffsetMask = (uint64_t{1} << kEndLengthShift) - 1;

}  // namespace

FileLines::FileLines(std::unique_ptr<RandomBytes> bytes, size_t scanBlock)
    : bytes_(std::move(bytes)), scanBlock_(std::max<size_t>(scanBlock, 1)) {}

bool FileLines::findLine(int64_t n) {
  try {
    // Allocated here, inside the try, so that byteAt finds the cache ready and never has to
    // allocate.
    if (block_.empty()) block_.resize(kCacheBlock);
    while (indexedCount() < n && !ended_) scanBlock();
  } catch (const std::bad_alloc&) {
    fatalError(kFatalTopicMemory);
  }
  return n >= 1 && n <= indexedCount();
}

bool FileLines::hasLine(int64_t n) { return n >= 1 && findLine(n); }

int64_t FileLines::count() {
  // No file reaches this line number, so the scan runs to the end.
  findLine(std::numeric_limits<int64_t>::max());
  return indexedCount();
}

void FileLines::scanBlock() {
  if (scanBuffer_.empty()) scanBuffer_.resize(scanBlock_);
  const size_t got = bytes_->readAt(scanned_, scanBuffer_.data(), scanBuffer_.size());
  if (got == 0) {
    endFile(scanned_);
    return;
  }
  const char* data = scanBuffer_.data();
  const char* end = data + got;
  const char* at = data;
  // The CR was already recorded as a line end of length 1; this raises it to 2 and moves the next
  // line's start past the LF, which would otherwise count as an empty line.
  if (afterCarriageReturn_ && *at == kLineFeed) {
    // The LF of a CR LF that the block boundary split.
    ends_.back() += uint64_t{1} << kEndLengthShift;
    ++lineStart_;
    ++at;
  }
  afterCarriageReturn_ = false;
  while ((at = findLineStop(at, end)) != end) {
    const uint64_t offset = scanned_ + static_cast<uint64_t>(at - data);
    switch (*at) {
      case kEndOfFile:
        endFile(offset);
        return;
      case kLineFeed:
        addLine(offset, 1);
        ++at;
        break;
      default:  // CR, and a LF right after it
        // Whether a LF follows is not known until the next block, so the line is recorded now and
        // corrected there if needed.
        if (at + 1 == end) {
          afterCarriageReturn_ = true;
          addLine(offset, 1);
          ++at;
        } else if (at[1] == kLineFeed) {
          addLine(offset, 2);
          at += 2;
        } else {
          addLine(offset, 1);
          ++at;
        }
        break;
    }
  }
  scanned_ += got;
}

void FileLines::addLine(uint64_t textEnd, unsigned endLength) {
  // For "ab" with CR LF at the start of a file, the entry holds offset 2 and length 2, and the
  // next line starts at 4.
  ends_.push_back(textEnd | uint64_t{endLength} << kEndLengthShift);
  longest_ = std::max(longest_, static_cast<int64_t>(textEnd - lineStart_));
  lineStart_ = textEnd + endLength;
}

// A line that has begun before the end counts; nothing is read after it.
void FileLines::endFile(uint64_t offset) {
  if (lineStart_ < offset) addLine(offset, 0);
  ended_ = true;
  // Assigning a new vector gives the memory back, which clear() would not.
  scanBuffer_ = std::vector<char>();
}

// Derived from the entry of the line before, which must already be indexed.
uint64_t FileLines::lineStart(int64_t n) const {
  if (n <= 1) return 0;
  const uint64_t before = ends_[static_cast<size_t>(n - 2)];
  return (before & kOffsetMask) + (before >> kEndLengthShift);
}

uint64_t FileLines::textEnd(int64_t n) const { return ends_[static_cast<size_t>(n - 1)] & kOffsetMask; }

int64_t FileLines::length(int64_t n) {
  return hasLine(n) ? static_cast<int64_t>(textEnd(n) - lineStart(n)) : 0;
}

std::string FileLines::text(int64_t n, int64_t first, size_t size) {
  std::string part;
  // Rejects a column below 1 before the subtraction turns it into a huge unsigned offset.
  if (first < 1 || !hasLine(n)) return part;
  const uint64_t end = textEnd(n);
  uint64_t offset = lineStart(n) + static_cast<uint64_t>(first - 1);
  char byte;
  while (part.size() < size && offset < end && byteAt(offset++, byte)) part += byte;
  return part;
}

char FileLines::charAt(int64_t n, int64_t col) {
  char byte = ' ';
  if (col < 1 || !hasLine(n)) return byte;
  const uint64_t offset = lineStart(n) + static_cast<uint64_t>(col - 1);
  if (offset >= textEnd(n) || !byteAt(offset, byte)) return ' ';
  return byte;
}

// A file that shrank while it is shown gives blanks where its bytes were.
bool FileLines::byteAt(uint64_t offset, char& byte) {
  // Offset 70000 loads the block at 65536. A block that came back short is read again when a byte
  // beyond its fill is asked for.
  if (offset < blockStart_ || offset >= blockStart_ + blockFill_) {
    blockStart_ = offset - offset % kCacheBlock;
    blockFill_ = bytes_->readAt(blockStart_, block_.data(), block_.size());
    if (offset >= blockStart_ + blockFill_) return false;
  }
  byte = block_[static_cast<size_t>(offset - blockStart_)];
  return true;
}

}  // namespace ledgra
