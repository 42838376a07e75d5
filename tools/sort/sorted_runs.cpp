/*
 * Carries sorted lines to and from a work file for a merge. The writer packs encoded lines into a
 * buffer and appends it to the run when room gets short; the reader refills its own buffer and
 * hands out one line at a time as a view into it. The merge step connects the two, and a shared
 * failure value tells a broken read from the ordinary end of a run.
 */
#include "tools/sort/sorted_runs.h"

#include <algorithm>
#include <cstring>

namespace ledgra {
namespace {

constexpr size_t kLongestLengthBytes = 5;

}  // namespace

RunWriter::RunWriter(WorkFile& file, uint64_t begin, size_t bufferBytes)
    : file_(file), run_{begin, begin}, buffer_(bufferBytes) {}

// A failure sticks: later calls write nothing and keep returning false.
bool RunWriter::flush() {
  if (used_ > 0 && !failed_) {
    if (!file_.write(run_.end, std::span<const uint8_t>(buffer_.data(), used_))) failed_ = true;
    run_.end += used_;
  }
  used_ = 0;
  return !failed_;
}

bool RunWriter::add(std::string_view line) {
  // Reserves the longest length whatever the line needs, so a flush may come a few bytes early; a
  // line larger than the whole buffer makes it grow.
  if (buffer_.size() - used_ < line.size() + kLongestLengthBytes && !flush()) return false;
  if (buffer_.size() < line.size() + kLongestLengthBytes) buffer_.resize(line.size() + kLongestLengthBytes);
  size_t length = line.size();
  // A length of 300 becomes 0xAC, 0x02; an empty line still writes one zero byte.
  do {
    const uint8_t low = static_cast<uint8_t>(length & 0x7F);
    length >>= 7;
    buffer_[used_++] = length ? static_cast<uint8_t>(low | 0x80) : low;
  } while (length);
  std::memcpy(buffer_.data() + used_, line.data(), line.size());
  used_ += line.size();
  return true;
}

std::optional<SortedRun> RunWriter::finish() {
  if (!flush()) return std::nullopt;
  return run_;
}

RunReader::RunReader(const LineOrder& order, WorkFile& file, SortedRun run, size_t bufferBytes, SortResult& failure)
    : order_(order), file_(file), next_(run.begin), end_(run.end), buffer_(bufferBytes), failure_(failure) {}

// Keeps the unread bytes and reads behind them until `needed` bytes are
// there or the run has no more.
bool RunReader::refill(size_t needed) {
  std::memmove(buffer_.data(), buffer_.data() + pos_, filled_ - pos_);
  filled_ -= pos_;
  pos_ = 0;
  if (buffer_.size() < needed) buffer_.resize(needed);
  const size_t want = static_cast<size_t>(std::min<uint64_t>(buffer_.size() - filled_, end_ - next_));
  if (want > 0) {
    if (!file_.read(next_, std::span<uint8_t>(buffer_.data() + filled_, want))) {
      if (failure_ == SortOk) failure_ = SortReadError;
      // Makes the run look exhausted, so later calls to advance also return false.
      next_ = end_;
      filled_ = 0;
      return false;
    }
    next_ += want;
    filled_ += want;
  }
  return filled_ >= needed;
}

bool RunReader::advance() {
  // The length takes at most five bytes; near the run's end fewer remain.
  if (filled_ - pos_ < kLongestLengthBytes && next_ < end_) refill(kLongestLengthBytes);
  if (pos_ >= filled_) return false;
  size_t length = 0;
  int shift = 0;
  uint8_t byte = 0;
  do {
    if (pos_ >= filled_) return false;
    byte = buffer_[pos_++];
    length |= static_cast<size_t>(byte & 0x7F) << shift;
    shift += 7;
  } while (byte & 0x80);
  if (filled_ - pos_ < length && !refill(length)) return false;
  // Taken after the refill, which may move or reallocate the buffer; the view holds only until the
  // next advance.
  line = std::string_view(reinterpret_cast<const char*>(buffer_.data() + pos_), length);
  key = order_.leadingKey(line);
  pos_ += length;
  return true;
}

std::optional<SortedRun> writeMergedRun(const LineOrder& order, std::vector<std::unique_ptr<LineSource>> sources,
                                        WorkFile& file, uint64_t begin, size_t bufferBytes, SortResult& failure) {
  LineMerge merge(order, std::move(sources));
  RunWriter writer(file, begin, bufferBytes);
  std::string_view line;
  while (merge.next(line)) {
    if (!writer.add(line)) {
      if (failure == SortOk) failure = SortWriteError;
      return std::nullopt;
    }
  }
  // A failed read merely ends its source, so without this check a run with lines missing would
  // pass as complete.
  if (failure != SortOk) return std::nullopt;
  const auto run = writer.finish();
  if (!run && failure == SortOk) failure = SortWriteError;
  return run;
}

}  // namespace ledgra
