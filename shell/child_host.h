#pragma once

#include <string>
#include <string_view>

namespace ledgra {

// What running a child program needs of the outside world: the terminal
// handed over and taken back, text and a key on the handed-over terminal,
// and the processes themselves. Tests replace it to record command lines.
class ChildHost {
 public:
  // The result of a child that could not start for lack of memory.
  static constexpr int kNoMemoryToRun = 8;

  virtual ~ChildHost() = default;

  // Gives the terminal to child programs in its normal state, cleared.
  virtual void handOver() = 0;
  // Writes text on the handed-over terminal.
  virtual void write(std::string_view text) = 0;
  // Runs `line` through the command interpreter and waits for it: 0 when
  // the child ran, whatever its exit status; kNoMemoryToRun when it could
  // not start for lack of memory; otherwise the DOS number of the failure.
  virtual int runCommandLine(const std::string& line) = 0;
  // Runs an interactive command interpreter whose prompt is `promptTitle`,
  // a line break, the current directory and ">". Results as above.
  virtual int runInteractiveShell(const std::string& promptTitle) = 0;
  // Waits for any key on the handed-over terminal.
  virtual void waitForKey() = 0;
  // Takes the terminal back for the shell's own screen.
  virtual void takeBack() = 0;
};

}  // namespace ledgra
