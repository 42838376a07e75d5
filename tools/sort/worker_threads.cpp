#include "tools/sort/worker_threads.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "tools/sort/termination_signals.h"

namespace ledgra {
namespace {

// Starts a thread that never takes the termination signals: they reach the
// main thread, which holds them back while a work file has a name.
std::thread startWorker(std::function<void()> work) {
  const TerminationSignalsHeld held;
  return std::thread(std::move(work));
}

}  // namespace

unsigned sortThreads(unsigned requested) {
  if (requested > 0) return requested;
  return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

void runInParallel(size_t count, const std::function<void(size_t)>& task) {
  std::vector<std::exception_ptr> failures(count);
  const auto guarded = [&](size_t k) {
    try {
      task(k);
    } catch (...) {
      failures[k] = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(count);
  size_t started = 1;
  try {
    for (; started < count; ++started) threads.push_back(startWorker([&guarded, k = started] { guarded(k); }));
  } catch (const std::system_error&) {
    // No more threads: the parts not started are done here, in turn.
  }
  if (count > 0) guarded(0);
  for (size_t k = started; k < count; ++k) guarded(k);
  for (std::thread& thread : threads) thread.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

BackgroundWork::~BackgroundWork() {
  if (thread_.joinable()) thread_.join();
}

void BackgroundWork::start(std::function<void()> work) {
  wait();
  failure_ = nullptr;
  auto guarded = [this, work = std::move(work)] {
    try {
      work();
    } catch (...) {
      failure_ = std::current_exception();
    }
  };
  try {
    thread_ = startWorker(guarded);
  } catch (const std::system_error&) {
    guarded();  // no thread to be had: the work is done now, before start returns
  }
}

void BackgroundWork::wait() {
  if (thread_.joinable()) thread_.join();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

}  // namespace ledgra
