#include "tools/sort/external_sort.h"

#include <algorithm>
#include <cstring>

namespace ledgra {
namespace {

constexpr size_t kSmallestReadBuffer = size_t{64} << 10;
constexpr size_t kLargestReadBuffer = size_t{1} << 20;
constexpr size_t kRunWriteBuffer = size_t{256} << 10;
// Fewer lines than this a thread are sorted by one thread.
constexpr size_t kLinesPerThread = 16'384;

// A part of a sorted batch, as a merge source.
class BatchPart : public LineSource {
 public:
  BatchPart(const LineBatch::Entry* first, const LineBatch::Entry* end) : next_(first), end_(end) {}
  bool advance() override {
    if (next_ == end_) return false;
    line = {next_->text, next_->length};
    key = next_->key;
    ++next_;
    return true;
  }

 private:
  const LineBatch::Entry* next_;
  const LineBatch::Entry* end_;
};

}  // namespace

void LineBatch::add(std::string_view line, uint64_t key) {
  if (entries_.capacity() == 0) entries_.reserve(budget_ / 64);
  if (blocks_.empty() || blocks_[current_].size - blockUsed_ < line.size()) nextBlock(line.size());
  char* text = blocks_[current_].bytes.get() + blockUsed_;
  std::memcpy(text, line.data(), line.size());
  blockUsed_ += line.size();
  used_ += line.size() + kLineCost;
  entries_.push_back({key, text, line.size()});
}

// The next block, for a line of `length` characters: one kept from an
// earlier fill where it is large enough, so that its memory is not fetched
// from the system again.
void LineBatch::nextBlock(size_t length) {
  if (!blocks_.empty()) ++current_;
  if (current_ < blocks_.size() && blocks_[current_].size < length) blocks_.resize(current_);
  if (current_ == blocks_.size()) {
    const size_t size = std::max(std::min(kBlockBytes, budget_), length);
    blocks_.push_back({std::make_unique_for_overwrite<char[]>(size), size});
  }
  blockUsed_ = 0;
}

void LineBatch::clear() {
  current_ = 0;
  blockUsed_ = 0;
  used_ = 0;
  entries_.clear();
}

void LineBatch::release() {
  clear();
  blocks_.clear();
  entries_ = {};
}

ExternalSort::ExternalSort(const LineOrder& order, const SortToolSettings& settings, WorkFileSystem& workFiles)
    : order_(order),
      workFiles_(workFiles),
      threads_(sortThreads(settings.threads)),
      batchBudget_(std::max(settings.memoryBudget, kSmallestSortMemoryBudget) / 2),
      batches_{LineBatch(batchBudget_), LineBatch(batchBudget_)} {}

ExternalSort::~ExternalSort() {
  try {
    background_.wait();
  } catch (...) {
    // Already ending on another failure.
  }
}

bool ExternalSort::add(std::string_view line) {
  if (result_ != SortOk) return false;
  if (!batches_[filling_].fits(line.size())) spill();
  if (result_ != SortOk) return false;
  batches_[filling_].add(line, order_.leadingKey(line));
  return true;
}

// The full batch goes to the background to be sorted and written while the
// other one fills; the work file is made here, where the signals that end
// the program are held back while it has a name.
void ExternalSort::spill() {
  background_.wait();
  if (backgroundResult_ != SortOk) {
    result_ = backgroundResult_;
    return;
  }
  if (!workFile_) {
    workFile_ = workFiles_.create();
    if (!workFile_) {
      result_ = SortCreateError;
      return;
    }
  }
  LineBatch& full = batches_[filling_];
  filling_ = 1 - filling_;
  background_.start([this, &full] {
    writeBatch(full, backgroundResult_, runs_, workFileEnd_);
    full.clear();
  });
}

void ExternalSort::writeBatch(LineBatch& batch, SortResult& failure, std::vector<SortedRun>& runs, uint64_t& end) {
  const std::vector<Part> parts = sortBatch(batch);
  const auto run = writeMergedRun(order_, batchSources(batch, parts), *workFile_, end, kRunWriteBuffer, failure);
  if (!run) return;
  runs.push_back(*run);
  end = run->end;
}

std::vector<ExternalSort::Part> ExternalSort::sortBatch(LineBatch& batch) {
  std::vector<LineBatch::Entry>& entries = batch.entries();
  const size_t count = std::clamp<size_t>(entries.size() / kLinesPerThread, 1, threads_);
  std::vector<Part> parts;
  for (size_t k = 0; k < count; ++k) parts.push_back({entries.size() * k / count, entries.size() * (k + 1) / count});
  const auto before = [this](const LineBatch::Entry& a, const LineBatch::Entry& b) {
    if (a.key != b.key) return a.key < b.key;
    return order_.before({a.text, a.length}, {b.text, b.length});
  };
  runInParallel(count, [&](size_t k) {
    std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(parts[k].first),
                     entries.begin() + static_cast<std::ptrdiff_t>(parts[k].end), before);
  });
  return parts;
}

std::vector<std::unique_ptr<LineSource>> ExternalSort::batchSources(LineBatch& batch, const std::vector<Part>& parts) {
  std::vector<std::unique_ptr<LineSource>> sources;
  const LineBatch::Entry* entries = batch.entries().data();
  for (const Part& part : parts) sources.push_back(std::make_unique<BatchPart>(entries + part.first, entries + part.end));
  return sources;
}

std::vector<std::unique_ptr<LineSource>> ExternalSort::runSources(size_t first, size_t end, size_t bufferBytes) {
  std::vector<std::unique_ptr<LineSource>> sources;
  for (size_t k = first; k < end; ++k)
    sources.push_back(std::make_unique<RunReader>(order_, *workFile_, runs_[k], bufferBytes, result_));
  return sources;
}

// Merges groups of consecutive runs into one run each until at most
// `fanIn` runs are left; groups keep the runs' input order.
bool ExternalSort::mergeRunsDown(size_t fanIn, size_t bufferBytes) {
  while (runs_.size() > fanIn) {
    std::vector<SortedRun> merged;
    for (size_t first = 0; first < runs_.size(); first += fanIn) {
      const size_t end = std::min(runs_.size(), first + fanIn);
      if (end - first == 1) {
        merged.push_back(runs_[first]);
        continue;
      }
      const auto run =
          writeMergedRun(order_, runSources(first, end, bufferBytes), *workFile_, workFileEnd_, kRunWriteBuffer, result_);
      if (!run) return false;
      merged.push_back(*run);
      workFileEnd_ = run->end;
    }
    runs_ = std::move(merged);
  }
  return true;
}

SortResult ExternalSort::finish() {
  if (result_ != SortOk) return result_;
  background_.wait();
  if (backgroundResult_ != SortOk) return result_ = backgroundResult_;
  LineBatch& last = batches_[filling_];
  batches_[1 - filling_].release();
  const std::vector<Part> parts = sortBatch(last);
  if (runs_.empty()) {
    merge_.emplace(order_, batchSources(last, parts));
    return result_;
  }
  // The merge reads each run through a buffer of its own, out of the
  // memory of the batch that no longer fills.
  const size_t mergeMemory = batchBudget_;
  const size_t fanIn = std::max<size_t>(2, mergeMemory / kSmallestReadBuffer);
  if (runs_.size() + parts.size() > fanIn) {
    writeBatch(last, result_, runs_, workFileEnd_);
    last.release();
    if (result_ != SortOk) return result_;
  }
  const auto bufferFor = [&](size_t sources) {
    return std::clamp(mergeMemory / std::max<size_t>(sources, 1), kSmallestReadBuffer, kLargestReadBuffer);
  };
  if (!mergeRunsDown(fanIn, bufferFor(fanIn))) return result_;
  const size_t lastParts = last.empty() ? 0 : parts.size();
  std::vector<std::unique_ptr<LineSource>> sources = runSources(0, runs_.size(), bufferFor(runs_.size() + lastParts));
  if (lastParts > 0)
    for (auto& source : batchSources(last, parts)) sources.push_back(std::move(source));
  merge_.emplace(order_, std::move(sources));
  return result_;
}

bool ExternalSort::next(std::string_view& line) {
  if (result_ != SortOk || !merge_) return false;
  return merge_->next(line) && result_ == SortOk;
}

}  // namespace ledgra
