/*
 * Polls a tmux pane's captured screen, since the shell and its programs run in other processes.
 * TmuxPane's wait methods go through waitUntil, and splitLines turns a capture into comparable
 * rows. lastExitCode has to run before shellTerminalIsUsable, whose own echo would replace the
 * status held in $?.
 */
#include "tests/support/tmux_pane.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace ledgra::testing {

std::string findOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = dir + "/" + name;
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

bool waitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

int lastExitCode(TmuxPane& pane) {
  const bool prompt = pane.waitFor([&](const std::string& screen) {
    const std::vector<std::string> lines = splitLines(screen);
    size_t last = lines.size();
    while (last > 0 && lines[last - 1].empty()) --last;
    // The prompt "$ " has lost its blank in splitLines; alternate_on must be 0 too, so a "$" drawn
    // by a full-screen program does not count.
    return last > 0 && lines[last - 1] == "$" && pane.format("alternate_on") == "0";
  });
  if (!prompt) return -1;
  // The quotes keep the typed line itself from reading "rc=".
  pane.typeLine("echo \"r\"\"c=$?\"");
  if (!pane.waitForText("\nrc=")) return -1;
  for (const std::string& line : pane.lines())
    if (line.rfind("rc=", 0) == 0) return std::stoi(line.substr(3));
  return -1;
}

bool shellTerminalIsUsable(TmuxPane& pane) {
  if (pane.format("alternate_on") != "0" || pane.format("mouse_any_flag") != "0" ||
      pane.format("mouse_sgr_flag") != "0" || pane.format("cursor_flag") != "1")
    return false;
  // Typed as do''ne but printed as done, so the match below needs both the echo and the command's
  // output.
  pane.typeLine("echo do''ne");
  return pane.waitFor([](const std::string& screen) {
    return screen.find("$ echo do''ne\ndone\n") != std::string::npos;
  });
}

}  // namespace ledgra::testing
