#pragma once

// What the shell's tests share: a headless console, a fresh current
// directory per test, a child host that records what the shell runs (and
// runs it for real when asked), and the shell run on a script of keys.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/child_host.h"
#include "shell/shell.h"
#include "platform/shell_quote.h"
#include "shell/system_child_host.h"
#include "tests/support/program_runner.h"
#include "wind/input.h"
#include "wind/toolkit_fixture.h"

namespace ledgra {

// Records every run; the keys it waits for come from the console's script.
class RecordingChildHost : public ChildHost {
 public:
  void handOver() override {
    console().suspend();
    events.push_back("handOver");
  }
  void write(std::string_view text) override { transcript += text; }
  int runCommandLine(const std::string& line) override {
    commandLines.push_back(line);
    if (duringRun) duringRun();
    if (runForReal) real.runCommandLine(line);
    return result;
  }
  int runInteractiveShell(const std::string& promptTitle) override {
    shellPrompts.push_back(promptTitle);
    return result;
  }
  void waitForKey() override {
    getKey(noIdle);
    events.push_back("key");
  }
  void takeBack() override {
    console().resume();
    events.push_back("takeBack");
  }

  bool runForReal = false;
  std::function<void()> duringRun;
  int result = 0;
  SystemChildHost real;
  std::vector<std::string> commandLines;
  std::vector<std::string> shellPrompts;
  std::vector<std::string> events;
  std::string transcript;
};

// A shell test runs in a directory of its own.
class ShellTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    previousDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    // Windows ask the console for its video mode when they are made.
    shell_ = std::make_unique<Shell>(host);
  }
  void TearDown() override {
    shell_.reset();
    std::filesystem::current_path(previousDir_);
    ToolkitTest::TearDown();
  }

  const testing::TempDir& dir() const { return dir_; }
  // What a batch file the shell creates begins with: it changes to the
  // test's directory, where the shell runs, and stops at a failing command.
  std::string newBatchHeader() const { return "#!/bin/sh\nset -e\ncd " + quoteForShell(dir_.path().string()) + "\n"; }
  std::string here(const std::string& name) const { return dir_.file(name); }

  // Runs the shell to its end on the keys scripted so far; the tools are
  // those of the build.
  int runTheShell() {
    ShellOptions options;
    options.discardTypeahead = false;
    options.shellDir = std::string(LEDGRA_BIN_DIR) + "/";
    return runShell(shell(), options);
  }

  // A step run when the shell next waits for a key.
  void then(std::function<void()> step) { screen().pushAction(std::move(step)); }

  Shell& shell() { return *shell_; }
  ShellState& state() { return shell_->state; }

  RecordingChildHost host;

 private:
  testing::TempDir dir_;
  std::filesystem::path previousDir_;
  std::unique_ptr<Shell> shell_;
};

}  // namespace ledgra
