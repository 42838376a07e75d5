#pragma once

// What the toolkit's tests share: a fresh headless console per test with a
// dotted screen (so that drawn, saved and restored cells show), and a way to
// run a program's end in a child process.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/console/headless_console.h"
#include "wind/color_set.h"
#include "wind/save_stack.h"
#include "wind/video.h"

namespace ledgra {

inline constexpr uint8_t kBackdropAttr = 0x07;

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override { useConsole(3, true); }
  void TearDown() override {
    saveStack().clear();
    colorDefaults() = kFactoryColorDefaults;
    releaseConsole();
  }

  HeadlessConsole& useConsole(int videoMode, bool mouse) {
    auto headless = std::make_unique<HeadlessConsole>(videoMode, mouse);
    screen_ = headless.get();
    installConsole(std::move(headless));
    saveStack().clear();
    initVideo();
    screen_->fillScreen('.', kBackdropAttr);
    return *screen_;
  }

  HeadlessConsole& screen() { return *screen_; }

 private:
  HeadlessConsole* screen_ = nullptr;
};

struct ChildResult {
  int exitCode = -1;
  std::string out;
};

// Runs `body` in a forked child with its standard output collected; a body
// that returns ends the child with exit code 0, one that throws with 99.
inline ChildResult runInChild(const std::function<void()>& body) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeEnds[0]);
    dup2(pipeEnds[1], STDOUT_FILENO);
    int code = 0;
    try {
      body();
    } catch (...) {
      code = 99;
    }
    std::fflush(stdout);
    _exit(code);
  }
  close(pipeEnds[1]);
  ChildResult result;
  char buffer[512];
  ssize_t got;
  while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) result.out.append(buffer, static_cast<size_t>(got));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

// Writes the headless console's service log to standard output when the
// child ends, after what the program itself wrote.
inline void printConsoleLogAtExit() {
  std::atexit([] {
    std::string line = "log:";
    for (const auto& entry : static_cast<HeadlessConsole&>(console()).log()) line += " " + entry + ";";
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
}

}  // namespace ledgra
