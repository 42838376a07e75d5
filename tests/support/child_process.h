#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace ledgra::testing {

// A program started without waiting for it; its output is dropped. The
// destructor kills it if it still runs.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& workingDirectory);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Waits for the end; the exit code, or 128 + the signal that ended it.
  int wait();

 private:
  pid_t pid_ = -1;
};

// Runs a program on a fresh pseudo-terminal that is its controlling terminal
// and its standard input, output and error. `onOutput` sees everything
// written so far each time more arrives, and with `idle` set when nothing
// arrived for a while; it may type keys by returning them.
struct TerminalRun {
  int exitCode = -1;
  std::string screen;  // every byte the program wrote, carriage returns dropped
};
TerminalRun runOnTerminal(const std::string& program, const std::vector<std::string>& arguments,
                          const std::function<std::string(const std::string& screen, bool idle)>& onOutput);

// The targets of the descriptors a running process holds open.
std::vector<std::string> openFiles(pid_t pid);

}  // namespace ledgra::testing
