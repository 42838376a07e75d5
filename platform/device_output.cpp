/*
 * Turns the device names LST and AUX into byte sinks. For LST it finds a printer command, starts
 * it with the read end of a pipe as its standard input and wraps the write end in a PrinterSink;
 * for AUX it opens the serial port and wraps the descriptor directly. A caller must end with
 * close() to learn whether the printer command succeeded, as the destructor also waits for it but
 * drops its status.
 */
#include "platform/device_output.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/file_handle.h"
#include "platform/runtime_error.h"

extern char** environ;

namespace ledgra {
namespace {

constexpr const char* kPrinterCommands[] = {"lp", "lpr"};
constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J";

// The first executable `command` in the colon-separated `searchPath`.
std::string findOnPath(const std::string& searchPath, const std::string& command) {
  size_t begin = 0;
  // The bound includes the size so that an empty last entry counts: with "/a:" the first round
  // tries "/a" and sets begin to 3, the second tries "." and sets it to 4, which ends the loop.
  while (begin <= searchPath.size()) {
    size_t end = searchPath.find(':', begin);
    if (end == std::string::npos) end = searchPath.size();
    // An empty entry is the current directory.
    const std::string dir = end > begin ? searchPath.substr(begin, end - begin) : std::string(".");
    const std::string candidate = dir + "/" + command;
    struct stat info {};
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
    begin = end + 1;
  }
  return {};
}

// While a printer pipe is open, a printer command that ends early makes the
// write fail with an error instead of killing the program.
class BrokenPipeIgnored {
 public:
  BrokenPipeIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previous_);
  }
  ~BrokenPipeIgnored() { sigaction(SIGPIPE, &previous_, nullptr); }
  BrokenPipeIgnored(const BrokenPipeIgnored&) = delete;
  BrokenPipeIgnored& operator=(const BrokenPipeIgnored&) = delete;

 private:
  struct sigaction previous_ {};
};

// The lines of "LST", piped to a printer command; closing waits for it.
class PrinterSink : public ByteSink {
 public:
  PrinterSink(std::unique_ptr<ByteSink> pipe, pid_t child, std::string command)
      : pipe_(std::move(pipe)), child_(child), command_(std::move(command)) {}
  ~PrinterSink() override {
    // Closing the pipe gives the command its end of input; waiting before that could last forever.
    pipe_.reset();
    waitForChild();
  }

  void write(const char* data, size_t size) override { pipe_->write(data, size); }

  void close() override {
    pipe_->close();
    const int status = waitForChild();
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    // A command ended by signal 9 is reported as 128 + 9 = 137, as shells do.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    throw RuntimeError(kWriteError, std::string(dosErrorText(kWriteError)) + ": LST (" + command_ +
                                        " ended with status " + std::to_string(code) + ")");
  }

 private:
  int waitForChild() {
    int status = 0;
    if (child_ > 0) {
      while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
      }
      // Marks the child as collected, so that the destructor after close() does not wait for the
      // same process id again.
      child_ = -1;
    }
    return status;
  }

  // Declared first and so destroyed last: SIGPIPE stays ignored until the pipe is closed and the
  // command has ended.
  BrokenPipeIgnored brokenPipeIgnored_;
  std::unique_ptr<ByteSink> pipe_;
  pid_t child_;
  std::string command_;
};

std::unique_ptr<ByteSink> openPrinter(const DevicePaths& paths) {
  std::string searchPath = paths.printerSearchPath;
  if (searchPath.empty()) {
    const char* path = std::getenv("PATH");
    searchPath = path ? path : "/usr/bin:/bin";
  }
  std::string command;
  // The whole path is searched for one name before the next, so an lp in a later directory wins
  // over an lpr in an earlier one.
  for (const char* name : kPrinterCommands)
    if (command.empty()) command = findOnPath(searchPath, name);
  if (command.empty())
    throw RuntimeError(kFileNotFound, std::string(dosErrorText(kFileNotFound)) + ": LST (no lp or lpr on the path)");

  int ends[2];
  // Close-on-exec keeps the write end out of the command, which would otherwise hold its own input
  // open and never see its end. The copy that dup2 makes on standard input is not affected.
  if (::pipe2(ends, O_CLOEXEC) != 0) throwFileError(errno, "LST", true);
  FileHandle readEnd(ends[0], true);
  FileHandle writeEnd(ends[1], true);
  // The command reads the lines on its standard input; what it says about
  // the queued job is not the tool's output.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, readEnd.fd(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv = {command.data(), nullptr};
  pid_t child = -1;
  const int err = posix_spawn(&child, command.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) throwFileError(err, "LST (" + command + ")", true);
  // If this process kept the read end, a write after the command's end would fill the pipe and
  // block instead of failing.
  readEnd.close();
  return std::make_unique<PrinterSink>(fileSink(std::move(writeEnd), "LST"), child, command);
}

std::unique_ptr<ByteSink> openSerialPort(const DevicePaths& paths) {
  const std::string name = "AUX (" + paths.serialPort + ")";
  // Opened without waiting for a carrier, then written to with waiting.
  const int fd = ::open(paths.serialPort.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throwFileError(errno, name, true);
  FileHandle handle(fd, true);
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) throwFileError(errno, name, true);
  return fileSink(std::move(handle), name);
}

}  // namespace

bool isDeviceName(std::string_view name) { return name == "CON" || name == "LST" || name == "AUX"; }

std::unique_ptr<ByteSink> openDeviceSink(const std::string& name, const DevicePaths& paths) {
  if (name == "LST") return openPrinter(paths);
  if (name == "AUX") return openSerialPort(paths);
  return nullptr;
}

void clearConsoleScreen() {
  if (!::isatty(STDOUT_FILENO)) return;
  // The handle does not own the descriptor, so standard output stays open when this temporary sink
  // goes away.
  fileSink(FileHandle(STDOUT_FILENO, false), "")->write(kClearScreen.data(), kClearScreen.size());
}

}  // namespace ledgra
