// The command line as the status line shows it: the shell's own programs
// without their directory, kept within the row.
#include "shell/display_command.h"

#include <gtest/gtest.h>

#include "shell/run_command.h"
#include "platform/shell_quote.h"

namespace ledgra {
namespace {

TEST(DisplayedCommand, TheShellsOwnProgramsLoseTheirDirectory) {
  const std::string dir = "/opt/a very long install folder/ledgra/bin/";
  const struct {
    const char* name;
    std::string line;
    std::string shellDir;
    std::string readable;
  } cases[] = {
      {"a tool", programCommandLine(dir, "ZvCalc2", "Ledgra.clc"), dir, "ZvCalc2 Ledgra.clc"},
      {"a quoted argument", programCommandLine(dir, "ZvTU2", "jobs dir/daily.T1"), dir, "ZvTU2 'jobs dir/daily.T1'"},
      {"redirections stay", programCommandLine(dir, "ZvComb", "2") + " < a.txt > 'o ut'", dir,
       "ZvComb 2 < a.txt > 'o ut'"},
      {"a plain directory", programCommandLine("/bin/", "ZvView", "a.txt"), "/bin/", "ZvView a.txt"},
      {"a program elsewhere", programCommandLine("/usr/bin/", "ZvTU2", "x"), dir, "/usr/bin/ZvTU2 x"},
      {"a program below the directory", programCommandLine(dir, "sub/ZvTU2", "x"), dir,
       quoteForShell(dir + "sub/ZvTU2") + " x"},
      {"the interpreter", "COMMAND", dir, "COMMAND"},
  };
  for (const auto& c : cases) EXPECT_EQ(readableCommand(c.line, c.shellDir), c.readable) << c.name;
  // Without a directory of its own the shell ran the programs by name.
  EXPECT_EQ(readableCommand("ZvTU2 Ledgra.tu", ""), "ZvTU2 Ledgra.tu");
}

TEST(DisplayedCommand, ALongCommandKeepsItsProgramAndTheEndOfItsArguments) {
  EXPECT_EQ(fitCommand("ZvCalc2 Ledgra.clc", 69), "ZvCalc2 Ledgra.clc");
  const std::string longName = "/home/ann/" + std::string(80, 'd') + "/daily.C1";
  const std::string fitted = fitCommand("ZvCalc2 " + longName, 69);
  EXPECT_EQ(fitted.size(), 69u);
  EXPECT_EQ(fitted, "ZvCalc2 ..." + longName.substr(longName.size() - 58));
  // A program word too long for the gap is cut.
  EXPECT_EQ(fitCommand(std::string(100, 'p') + " x", 20), std::string(20, 'p'));
}

TEST(ShellQuoteUndone, AWordStandsForTheTextTheShellHandsOn) {
  for (const std::string text : {"plain", "a b", "it's", "$HOME `x` \\ \"q\"", ""}) {
    EXPECT_EQ(unquoteShellWord(quoteForShell(text)), text) << text;
    EXPECT_EQ(unquoteShellWord(doubleQuoteForShell(text)), text) << text;
  }
  EXPECT_EQ(unquoteShellWord("a\\ b'c d'\"e\""), "a bc de");
}

}  // namespace
}  // namespace ledgra
