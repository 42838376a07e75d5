#pragma once

#include <string>
#include <vector>

#include "shell/child_host.h"

namespace ledgra {

// Child programs as processes on this machine: a command line runs as
// `/bin/sh -c LINE` (`$COMSPEC -c LINE` when COMSPEC is set), the
// interactive shell is `$SHELL` (else /bin/sh). The terminal goes through
// the installed console's suspend and resume.
class SystemChildHost : public ChildHost {
 public:
  void handOver() override;
  void write(std::string_view text) override;
  int runCommandLine(const std::string& line) override;
  int runInteractiveShell(const std::string& promptTitle) override;
  void waitForKey() override;
  void takeBack() override;
};

// The program, arguments and prompt setting for an interactive run of the
// command interpreter `shell` (a path or name): bash and zsh are started
// without their start-up files, which would set a prompt of their own.
struct InteractiveShellCommand {
  std::vector<std::string> arguments;  // the program first
  std::string prompt;                  // the value of PS1
};
InteractiveShellCommand interactiveShellCommand(const std::string& shell, const std::string& promptTitle);

// Starts `arguments` (the program looked up on PATH when it has no "/"),
// with `environment` when it is not empty, and waits for its end while the
// shell itself ignores the terminal's interrupt keys. Results as
// ChildHost::runCommandLine.
int spawnAndWait(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});

}  // namespace ledgra
