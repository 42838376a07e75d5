/*
 * Starts programs with fork and execv, either in the background with their output dropped or on a
 * pseudo-terminal that a callback watches and types into. Both ways build the argument array
 * before the fork and turn the wait status into one exit code. openFiles looks into a running
 * process through /proc.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace ledgra::testing {
namespace {

std::vector<char*> argumentVector(const std::string& program, const std::vector<std::string>& arguments) {
  // The array points into the caller's strings and copies nothing, so they must outlive its use.
  // The const_cast is needed because execv takes char* const[] and does not change the text.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  // execv finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);
  return argv;
}

int exitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& workingDirectory) {
  auto argv = argumentVector(program, arguments);
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork");
  if (pid_ == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    // The child leaves with _exit so that it runs none of the test program's exit handlers. 126
    // means the directory could not be entered, 127 that the program could not be started.
    if (::chdir(workingDirectory.c_str()) != 0) ::_exit(126);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
}

ChildProcess::~ChildProcess() {
  // wait() sets pid_ to -1, so a process already collected is not signalled again; its number may
  // belong to another process by then. After the kill, the wait removes the zombie.
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    wait();
  }
}

int ChildProcess::wait() {
  int status = 0;
  // A signal that arrives during the wait interrupts it without the child having ended, so the
  // call is repeated.
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  return exitCodeOf(status);
}

TerminalRun runOnTerminal(const std::string& program, const std::vector<std::string>& arguments,
                          const std::function<std::string(const std::string& screen, bool idle)>& onOutput) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) throw std::runtime_error("pty");
  const std::string slaveName = ::ptsname(master);
  auto argv = argumentVector(program, arguments);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    ::setsid();
    const int slave = ::open(slaveName.c_str(), O_RDWR);  // becomes the controlling terminal
    ::ioctl(slave, TIOCSCTTY, 0);
    ::dup2(slave, 0);
    ::dup2(slave, 1);
    ::dup2(slave, 2);
    ::close(master);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  TerminalRun run;
  char buffer[4096];
  constexpr int kIdleMs = 200;
  constexpr int kGiveUpMs = 20'000;  // a program that hangs fails the test, not the run
  int idleFor = 0;
  for (;;) {
    pollfd ready{master, POLLIN, 0};
    const int events = ::poll(&ready, 1, kIdleMs);
    std::string keys;
    if (events == 0) {
      // Silent intervals add up and any output resets the sum, so 100 of them in a row, 100 * 200
      // ms, end the run.
      if ((idleFor += kIdleMs) >= kGiveUpMs) break;
      keys = onOutput(run.screen, true);
    } else {
      const ssize_t got = ::read(master, buffer, sizeof buffer);
      if (got <= 0) break;  // the program and its terminal are gone
      idleFor = 0;
      for (ssize_t k = 0; k < got; ++k)
        if (buffer[k] != '\r') run.screen += buffer[k];
      keys = onOutput(run.screen, false);
    }
    // The callback's answer is typed at once, whether it came after output or after silence; an
    // empty string types nothing.
    if (!keys.empty() && ::write(master, keys.data(), keys.size()) < 0) break;
  }
  ::kill(child, SIGKILL);  // no effect when it has ended
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(master);
  run.exitCode = exitCodeOf(status);
  return run;
}

std::vector<std::string> openFiles(pid_t pid) {
  std::vector<std::string> targets;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    const auto target = std::filesystem::read_symlink(entry.path(), error);
    // A descriptor may be closed between listing it and reading its link; such an entry is
    // skipped.
    if (!error) targets.push_back(target.string());
  }
  return targets;
}

}  // namespace ledgra::testing
