#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"

namespace ledgra::testing {

// The full path of a program found on PATH, or "" when there is none.
std::string findOnPath(const std::string& name);

// The lines of a captured pane, without their trailing blanks.
std::vector<std::string> splitLines(const std::string& text);

// Polls `done` until it holds or ten seconds have passed.
bool waitUntil(const std::function<bool()>& done);

// One tmux server of its own with one pane of the given size running an
// interactive shell with the prompt "$ ".
class TmuxPane {
 public:
  TmuxPane(const std::string& tmuxPath, int width, int height) : tmuxPath_(tmuxPath) {
    scratch_.write("tmux.conf",
                   "set -g status off\n"
                   "set -g default-terminal tmux-256color\n"
                   "set -g escape-time 0\n");
    run({"-f", scratch_.file("tmux.conf"), "new-session", "-d", "-x", std::to_string(width),
         "-y", std::to_string(height), "PS1='$ ' exec sh -i"});
    waitFor([](const std::string& screen) { return screen.find("$ ") != std::string::npos; });
  }
  ~TmuxPane() { run({"kill-server"}); }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  std::string run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"-u", "-S", scratch_.file("socket")});
    const RunResult result =
        testing::runProgram(tmuxPath_, arguments, {.environment = {"LC_ALL=C.UTF-8"}});
    return result.out;
  }

  void type(const std::string& text) { run({"send-keys", "-l", text}); }
  void press(const std::string& key) { run({"send-keys", key}); }
  void typeLine(const std::string& line) {
    type(line);
    press("Enter");
  }
  // Sends raw bytes, as a terminal reports the mouse.
  void sendBytes(const std::string& bytes) {
    std::vector<std::string> arguments = {"send-keys", "-H"};
    for (const unsigned char byte : bytes) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%02x", byte);
      arguments.push_back(hex);
    }
    run(arguments);
  }

  // The pane's text, wrapped lines joined.
  std::string screen() { return run({"capture-pane", "-p", "-J"}); }
  std::vector<std::string> lines() { return splitLines(screen()); }
  std::string format(const std::string& name) {
    std::string value = run({"display-message", "-p", "#{" + name + "}"});
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }

  // Polls the screen until `done` holds or ten seconds have passed.
  bool waitFor(const std::function<bool(const std::string&)>& done) {
    return waitUntil([&] { return done(screen()); });
  }
  bool waitForText(const std::string& text) {
    return waitFor([&](const std::string& screen) { return screen.find(text) != std::string::npos; });
  }
  bool waitForFormat(const std::string& name, const std::string& value) {
    return waitFor([&](const std::string&) { return format(name) == value; });
  }

 private:
  std::string tmuxPath_;
  TempDir scratch_;
};

// Waits for the pane's shell prompt after a full-screen program ended, then
// asks the shell for that program's exit status; -1 when none came.
int lastExitCode(TmuxPane& pane);

// True when the terminal is as the shell had it: normal screen, no mouse
// reports, a visible cursor, and a typed command echoes and runs.
bool shellTerminalIsUsable(TmuxPane& pane);

}  // namespace ledgra::testing
