#include "shell/system_child_host.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/console/console.h"
#include "platform/runtime_error.h"

extern char** environ;

namespace ledgra {
namespace {

constexpr char kClearTerminal[] = "\x1b[H\x1b[2J";

std::string environmentOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

std::string baseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

int startResult(int err) {
  if (err == ENOMEM || err == EAGAIN) return ChildHost::kNoMemoryToRun;
  return dosErrorFromErrno(err);
}

// The terminal's interrupt, quit and stop keys signal the shell as well as
// the child; while a child has the terminal they are meant for the child
// alone, so the shell ignores them, and the old handling comes back after.
class TerminalSignalsIgnored {
 public:
  TerminalSignalsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &ignore, &old_[i]);
  }
  ~TerminalSignalsIgnored() {
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &old_[i], nullptr);
  }
  TerminalSignalsIgnored(const TerminalSignalsIgnored&) = delete;
  TerminalSignalsIgnored& operator=(const TerminalSignalsIgnored&) = delete;

 private:
  static constexpr std::array<int, 3> kSignals{SIGINT, SIGQUIT, SIGTSTP};
  std::array<struct sigaction, 3> old_{};
};

// The spawn attributes that give the child the default handling of every
// signal the shell may have changed.
class SpawnAttributes {
 public:
  SpawnAttributes() {
    posix_spawnattr_init(&attributes_);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGPIPE, SIGWINCH})
      sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes_, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes_, &none);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The environment with PS1 (and zsh's PROMPT) set to `prompt`.
std::vector<std::string> environmentWithPrompt(const std::string& prompt) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "PS1=", 4) == 0 || std::strncmp(*entry, "PROMPT=", 7) == 0) continue;
    entries.emplace_back(*entry);
  }
  entries.push_back("PS1=" + prompt);
  entries.push_back("PROMPT=" + prompt);
  return entries;
}

// The file descriptor keys come from while the terminal is handed over.
int keyboardDescriptor() { return isatty(STDIN_FILENO) ? STDIN_FILENO : -1; }

}  // namespace

InteractiveShellCommand interactiveShellCommand(const std::string& shell, const std::string& promptTitle) {
  const std::string name = baseName(shell);
  if (name == "bash") return {{shell, "--norc", "-i"}, promptTitle + "\n$PWD>"};
  if (name == "zsh") return {{shell, "-f", "-i"}, promptTitle + "\n%/>"};
  return {{shell, "-i"}, promptTitle + "\n$PWD>"};
}

int spawnAndWait(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
  std::vector<std::string> argumentCopy = arguments;
  std::vector<std::string> environmentCopy = environment;
  std::vector<char*> argv = pointersTo(argumentCopy);
  std::vector<char*> envp = pointersTo(environmentCopy);
  const SpawnAttributes attributes;
  const TerminalSignalsIgnored ignored;
  pid_t child = 0;
  const int err = posix_spawnp(&child, argv[0], nullptr, attributes.get(), argv.data(),
                               environment.empty() ? environ : envp.data());
  if (err != 0) return startResult(err);
  // A child stopped by Ctrl+Z would leave the shell waiting for ever; it is
  // let go on instead, as there is no job control to come back to it.
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(child, &status, WUNTRACED);
    if (ended < 0 && errno == EINTR) continue;
    if (ended < 0 || !WIFSTOPPED(status)) break;
    kill(child, SIGCONT);
  }
  return 0;
}

void SystemChildHost::handOver() {
  console().flush();
  console().suspend();
  if (isatty(STDOUT_FILENO)) write(kClearTerminal);
}

void SystemChildHost::write(std::string_view text) {
  while (!text.empty()) {
    const ssize_t put = ::write(STDOUT_FILENO, text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;
    text.remove_prefix(static_cast<size_t>(put));
  }
}

int SystemChildHost::runCommandLine(const std::string& line) {
  return spawnAndWait({environmentOr("COMSPEC", "/bin/sh"), "-c", line});
}

int SystemChildHost::runInteractiveShell(const std::string& promptTitle) {
  const InteractiveShellCommand command = interactiveShellCommand(environmentOr("SHELL", "/bin/sh"), promptTitle);
  return spawnAndWait(command.arguments, environmentWithPrompt(command.prompt));
}

void SystemChildHost::waitForKey() {
  const int fd = keyboardDescriptor();
  if (fd < 0) return;
  termios saved {};
  if (tcgetattr(fd, &saved) != 0) return;
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(fd, TCSANOW, &raw);
  char byte = 0;
  while (::read(fd, &byte, 1) < 0 && errno == EINTR) {
  }
  // The rest of a key's escape sequence belongs to the same key.
  pollfd more{fd, POLLIN, 0};
  while (poll(&more, 1, 50) > 0 && (more.revents & POLLIN) != 0) {
    if (::read(fd, &byte, 1) <= 0) break;
  }
  tcsetattr(fd, TCSANOW, &saved);
}

// What the child left on the terminal is cleared away, so that the screen
// the shell leaves behind when it ends is a clean one.
void SystemChildHost::takeBack() {
  if (isatty(STDOUT_FILENO)) write(kClearTerminal);
  console().resume();
}

}  // namespace ledgra
