#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <thread>

namespace ledgra {

// The threads a sort may use: `requested`, or for 0 the processors, up to 8.
unsigned sortThreads(unsigned requested);

// Runs task(0) to task(count - 1) at once, task(0) on the calling thread,
// and returns when all have ended; the first exception thrown is rethrown.
void runInParallel(size_t count, const std::function<void(size_t)>& task);

// One piece of work on a thread of its own, waited for by `wait`, which
// rethrows what the work threw. Destroying it waits too.
class BackgroundWork {
 public:
  BackgroundWork() = default;
  ~BackgroundWork();
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  void start(std::function<void()> work);
  void wait();
  bool running() const { return thread_.joinable(); }

 private:
  std::thread thread_;
  std::exception_ptr failure_;
};

}  // namespace ledgra
