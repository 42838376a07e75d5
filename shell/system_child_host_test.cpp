// Child processes: the result of a start, the command interpreter named by
// COMSPEC, and how the interactive interpreter is asked for its prompt.
#include "shell/system_child_host.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "tests/support/program_runner.h"

namespace ledgra {
namespace {

TEST(SystemChildHost, AChildThatRanIsZeroWhateverItsExitStatus) {
  EXPECT_EQ(spawnAndWait({"/bin/sh", "-c", "exit 3"}), 0);
  EXPECT_EQ(spawnAndWait({"/bin/sh", "-c", "kill -TERM $$"}), 0);
  EXPECT_EQ(spawnAndWait({"/no/such/program"}), 2);
  EXPECT_EQ(spawnAndWait({"no-such-program-on-the-path"}), 2);
}

// Sets (or, without a value, removes) an environment variable for a while
// and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SystemChildHost, CommandLinesRunThroughComspecWhenItIsSet) {
  testing::TempDir dir;
  dir.write("interpreter", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/args\"\n");
  chmod(dir.file("interpreter").c_str(), 0755);
  SystemChildHost host;
  {
    const ScopedEnvironment comspec("COMSPEC", dir.file("interpreter"));
    EXPECT_EQ(host.runCommandLine("ZvTU2 'a b'"), 0);
  }
  EXPECT_EQ(dir.read("args"), "-c|ZvTU2 'a b'|");
  {
    const ScopedEnvironment comspec("COMSPEC", dir.file("missing"));
    EXPECT_EQ(host.runCommandLine("true"), 2);
  }
  // Without COMSPEC it is /bin/sh.
  const ScopedEnvironment noComspec("COMSPEC", std::nullopt);
  EXPECT_EQ(host.runCommandLine("printf x > '" + dir.file("out") + "'"), 0);
  EXPECT_EQ(dir.read("out"), "x");
}

TEST(SystemChildHost, TheInteractiveInterpreterGetsItsPrompt) {
  struct Case {
    std::string shell;
    std::vector<std::string> arguments;
    std::string prompt;
  };
  const Case cases[] = {
      {"/bin/sh", {"/bin/sh", "-i"}, "Title\n$PWD>"},
      {"/usr/bin/bash", {"/usr/bin/bash", "--norc", "-i"}, "Title\n$PWD>"},
      {"zsh", {"zsh", "-f", "-i"}, "Title\n%/>"},
  };
  for (const auto& c : cases) {
    const auto command = interactiveShellCommand(c.shell, "Title");
    EXPECT_EQ(command.arguments, c.arguments) << c.shell;
    EXPECT_EQ(command.prompt, c.prompt) << c.shell;
  }
}

}  // namespace
}  // namespace ledgra
