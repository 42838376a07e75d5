// Runs the console probe inside tmux, as a user at a terminal would, and
// checks what the terminal shows and how it is left.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/program_runner.h"
#include "tests/support/tmux_pane.h"

namespace ledgra {
namespace {

using testing::RunResult;
using testing::TempDir;
using testing::findOnPath;
using testing::splitLines;
using testing::TmuxPane;
using testing::waitUntil;

// The fields of /proc/PID/stat from the third (the state) on; none once the
// process is gone.
std::vector<std::string> processStat(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The second field is the program name in parentheses and may itself hold blanks or ')', so
  // splitting starts after the last ')'. Field n of the file lands at index n - 3: the state,
  // field 3, is at index 0.
  const size_t nameEnd = text.rfind(')');
  if (nameEnd == std::string::npos) return {};
  std::istringstream stream(text.substr(nameEnd + 1));
  std::vector<std::string> fields;
  for (std::string field; stream >> field;) fields.push_back(field);
  return fields;
}


class TerminalConsoleTest : public ::testing::Test {
 protected:
  // A skip here keeps the test's body from running, so the tests can take tmuxPath_ as set.
  void SetUp() override {
    tmuxPath_ = findOnPath("tmux");
    if (tmuxPath_.empty()) GTEST_SKIP() << "tmux is not installed";
  }

  std::unique_ptr<TmuxPane> openPane(int width = 80, int height = 25) {
    return std::make_unique<TmuxPane>(tmuxPath_, width, height);
  }

  // Starts the probe from the pane's shell.
  static void startProbe(TmuxPane& pane) {
    pane.typeLine("clear; " + std::string(CONSOLE_PROBE));
    // Waits for the words with a blank, which drawFrame writes; the probe's error lines spell
    // console_probe with an underscore and do not end the wait.
    ASSERT_TRUE(pane.waitForText("console probe")) << pane.screen();
  }

  // Reads the pid from the probe's own screen, where drawFrame writes it on row 12. The number
  // ends at the blank before "mode", where stoi stops. Gives 0 when no line shows a pid.
  static pid_t probePid(TmuxPane& pane) {
    for (const std::string& line : pane.lines()) {
      const size_t at = line.find("pid ");
      if (at != std::string::npos) return std::stoi(line.substr(at + 4));
    }
    return 0;
  }

  static int probeExitCode(TmuxPane& pane) { return testing::lastExitCode(pane); }

  static void expectShellTerminal(TmuxPane& pane) {
    EXPECT_TRUE(testing::shellTerminalIsUsable(pane)) << pane.screen();
  }

  std::string tmuxPath_;
};

TEST_F(TerminalConsoleTest, DrawsBoxCharactersAndColours) {
  auto pane = openPane();
  startProbe(*pane);
  const std::vector<std::string> lines = pane->lines();
  ASSERT_GE(lines.size(), 10u);
  std::string horizontal;
  for (int i = 0; i < 28; ++i) horizontal += "─";
  EXPECT_EQ(lines[0], "┌" + horizontal + "┐");
  // The probe's bytes 82, B0, DB and 01 have to come out as é, ░, █ and ☺. These take several
  // bytes each in UTF-8, so the length to compare comes from the expected text, not from a column
  // count.
  EXPECT_EQ(lines[1].substr(0, std::string("│ console probe é░█☺").size()), "│ console probe é░█☺");
  // Row 4 holds only the two sides of the frame, so the last character of its line is the right
  // side.
  EXPECT_EQ(lines[3].substr(lines[3].size() - std::string("│").size()), "│");
  EXPECT_EQ(lines[7], "└" + horizontal + "┘");
  EXPECT_EQ(lines[9].substr(0, 6), "  red ");

  EXPECT_EQ(pane->format("alternate_on"), "1");
  pane->type("q");
  EXPECT_EQ(probeExitCode(*pane), 0);
}

// The numbers of the SGR sequences in `text`.
std::vector<int> sgrCodes(const std::string& text) {
  // Takes what lies between each ESC [ and the next m and splits it at the semicolons:
  // ESC[1;33;44m gives 1, 33, 44. ESC[m adds nothing, and an unfinished sequence ends the search.
  std::vector<int> codes;
  for (size_t at = text.find("\x1b["); at != std::string::npos; at = text.find("\x1b[", at + 1)) {
    const size_t end = text.find('m', at);
    if (end == std::string::npos) break;
    std::istringstream numbers(text.substr(at + 2, end - at - 2));
    for (std::string number; std::getline(numbers, number, ';');)
      if (!number.empty()) codes.push_back(std::stoi(number));
  }
  return codes;
}

// Yellow on light blue (attribute 0x9E) on sixteen colours, on eight (bold
// yellow on blue), and on a monochrome terminal (bold reverse, video mode 7).
// A terminal without an alternate screen keeps the last screen, drawn to
// the end (the key that ended the probe).
TEST_F(TerminalConsoleTest, ColoursFollowTheTerminal) {
  const struct {
    const char* term;
    const char* mode;
    std::vector<int> codes;
    bool lastScreenStays;
  } cases[] = {
      {"tmux-256color", "mode 3", {93, 104}, false},
      {"screen", "mode 3", {1, 33, 44}, false},
      {"vt100", "mode 7", {1, 7}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.term);
    auto pane = openPane();
    // TERM is set for the probe alone, so only the claimed type differs between the cases. The
    // mode text is the last thing drawFrame writes.
    pane->typeLine(std::string("clear; TERM=") + c.term + " " + CONSOLE_PROBE);
    ASSERT_TRUE(pane->waitForText(c.mode)) << pane->screen();
    const std::string coloured = pane->run({"capture-pane", "-p", "-e"});
    const size_t red = coloured.find("red");
    const size_t yellow = coloured.find("yellow-on-light-blue");
    // Both texts stand on row 10, red first, so the sequences between them are those that change
    // red's colours into yellow's. If red is not found its position is npos, and the assertion
    // fails.
    ASSERT_LT(red, yellow);
    const std::vector<int> codes = sgrCodes(coloured.substr(red, yellow - red));
    for (const int code : c.codes)
      EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
    pane->type("q");
    EXPECT_EQ(probeExitCode(*pane), 0);
    // The word 1071 is q itself, 0x71 being its character. The probe writes it before it returns,
    // so it is still readable only where leaving the probe does not bring back an earlier screen.
    EXPECT_EQ(pane->screen().find("key 1: 1071") != std::string::npos, c.lastScreenStays)
        << pane->screen();
  }
}

TEST_F(TerminalConsoleTest, KeysAndMousePressesArriveAsKeyWords) {
  auto pane = openPane();
  startProbe(*pane);
  // A word is the key's scan code in the high byte and its character in the low byte: a is 1E61
  // and A is 1E41, the same key. The letters runProbe acts on, such as q and s, must stay out of
  // this list. C-s and C-q show that the terminal's flow control does not swallow them.
  const struct {
    const char* key;
    const char* word;
  } keys[] = {
      {"Up", "4800"},      {"Down", "5000"},    {"Left", "4B00"},    {"Right", "4D00"},
      {"C-Right", "7400"}, {"C-Left", "7300"},  {"Home", "4700"},    {"End", "4F00"},
      {"PPage", "4900"},   {"NPage", "5100"},   {"C-NPage", "7600"}, {"C-PPage", "8400"},
      {"C-End", "7500"},   {"IC", "5200"},      {"DC", "5300"},      {"F1", "3B00"},
      {"F10", "4400"},     {"Escape", "011B"},  {"a", "1E61"},       {"A", "1E41"},
      {"1", "0231"},       {"Space", "3920"},   {"Enter", "1C0D"},   {"Tab", "0F09"},
      {"BSpace", "0E08"},  {"C-d", "2004"},     {"C-f", "2106"},     {"C-s", "1F13"},
      {"C-q", "1011"},
  };
  int count = 0;
  for (const auto& key : keys) {
    pane->press(key.key);
    // The probe numbers its keys from 1, so each wait can only be met by the new key, and one lost
    // or doubled key throws off the later waits.
    const std::string expected = "key " + std::to_string(++count) + ": " + key.word;
    EXPECT_TRUE(pane->waitForText(expected)) << key.key << "\n" << pane->screen();
  }
  EXPECT_EQ(pane->format("mouse_any_flag"), "1");
  EXPECT_EQ(pane->format("mouse_sgr_flag"), "1");
  // Mouse reports as a terminal sends them: button, column, row, then M for a press and m for a
  // release. Button 0 has to arrive as EF00 and button 2 as EE00, with cells counted from 1.
  pane->sendBytes("\x1b[<0;12;5M\x1b[<0;12;5m");
  EXPECT_TRUE(pane->waitForText("mouse EF00 at 12,5")) << pane->screen();
  pane->sendBytes("\x1b[<2;80;25M");
  EXPECT_TRUE(pane->waitForText("mouse EE00 at 80,25")) << pane->screen();
  pane->type("q");
  EXPECT_EQ(probeExitCode(*pane), 0);
}

TEST_F(TerminalConsoleTest, CursorFollowsPositionAndShape) {
  auto pane = openPane();
  startProbe(*pane);
  EXPECT_TRUE(pane->waitForFormat("cursor_flag", "1"));
  // The probe puts the cursor at column 3, row 14, counted from 1; tmux counts from 0.
  EXPECT_EQ(pane->format("cursor_x"), "2");
  EXPECT_EQ(pane->format("cursor_y"), "13");
  pane->type("h");
  EXPECT_TRUE(pane->waitForFormat("cursor_flag", "0"));
  pane->type("i");
  EXPECT_TRUE(pane->waitForFormat("cursor_flag", "1"));
  pane->type("q");
  EXPECT_EQ(probeExitCode(*pane), 0);
}

TEST_F(TerminalConsoleTest, RefusesATerminalSmallerThan80By25) {
  auto pane = openPane(60, 20);
  pane->typeLine(CONSOLE_PROBE);
  EXPECT_EQ(probeExitCode(*pane), 1);
  const std::string screen = pane->screen();
  // runProbe prints the opener's error unchanged, so the console_probe prefix belongs to that
  // text. At 78 characters the message wraps in this pane, and the search needs screen() to join
  // the parts.
  EXPECT_NE(screen.find("console_probe: the terminal is 60 x 20 characters; it must be at least 80 x 25"),
            std::string::npos)
      << screen;
  EXPECT_EQ(screen.find("console probe"), std::string::npos) << "nothing is drawn";
  expectShellTerminal(*pane);
}

// "dumb", and a description without cursor addressing made for the test
// where tic is at hand.
TEST_F(TerminalConsoleTest, RefusesATerminalThatCannotPositionTheCursor) {
  TempDir dir;
  std::vector<std::string> settings = {"TERM=dumb"};
  const std::string tic = findOnPath("tic");
  if (!tic.empty()) {
    dir.write("nocup.src",
              "ledgra-nocup|a terminal without cursor addressing,\n"
              "\tcols#80, lines#25, bel=^G, cr=\\r, cud1=\\n,\n");
    const RunResult compiled = testing::runProgram(tic, {"-o", dir.file("terminfo"), dir.file("nocup.src")});
    ASSERT_EQ(compiled.exitCode, 0) << compiled.err;
    // TERM has to stay the last assignment, because the loop below takes everything after the last
    // TERM= as the type's name.
    settings.push_back("TERMINFO='" + dir.file("terminfo") + "' TERM=ledgra-nocup");
  }
  for (const std::string& setting : settings) {
    SCOPED_TRACE(setting);
    auto pane = openPane();
    pane->typeLine("clear; " + setting + " " + CONSOLE_PROBE);
    EXPECT_EQ(probeExitCode(*pane), 1);
    const std::string type = setting.substr(setting.rfind("TERM=") + 5);
    const std::string screen = pane->screen();
    EXPECT_NE(screen.find("console_probe: the terminal type \"" + type + "\" cannot position the cursor"),
              std::string::npos)
        << screen;
    EXPECT_EQ(screen.find("console probe"), std::string::npos) << "nothing is drawn";
    expectShellTerminal(*pane);
  }
}

TEST_F(TerminalConsoleTest, TerminalIsRestoredHoweverTheProgramEnds) {
  // A shell reports a process ended by a signal as 128 plus the signal's number, so Ctrl+C gives
  // 130 and SIGTERM 143. The logic_error behind u is not caught by main's handler, which takes
  // runtime_error only, and ends in an abort.
  const struct {
    const char* how;
    const char* keys;  // typed into the probe, or
    int signal;        // sent to it
    int exitCode;
    const char* message;  // shown on the restored screen
  } cases[] = {
      {"its own end", "q", 0, 0, ""},
      {"std::exit", "x", 0, 3, ""},
      {"a caught exception", "t", 0, 2, "console_probe: caught exception"},
      {"an uncaught exception", "u", 0, 128 + SIGABRT, "uncaught exception"},
      {"Ctrl+C", "C-c", 0, 128 + SIGINT, ""},
      {"SIGTERM", nullptr, SIGTERM, 128 + SIGTERM, ""},
      {"SIGHUP", nullptr, SIGHUP, 128 + SIGHUP, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    auto pane = openPane();
    startProbe(*pane);
    if (c.keys) pane->press(c.keys);
    else kill(probePid(*pane), c.signal);
    EXPECT_EQ(probeExitCode(*pane), c.exitCode) << pane->screen();
    EXPECT_NE(pane->screen().find(c.message), std::string::npos) << pane->screen();
    expectShellTerminal(*pane);
  }
}

TEST_F(TerminalConsoleTest, StopsAndContinuesWithCtrlZ) {
  auto pane = openPane();
  startProbe(*pane);
  pane->press("C-z");
  ASSERT_TRUE(pane->waitForFormat("alternate_on", "0"));
  EXPECT_TRUE(pane->waitForText("Stopped")) << pane->screen();
  EXPECT_EQ(pane->format("mouse_any_flag"), "0");
  pane->typeLine("fg");
  EXPECT_TRUE(pane->waitForFormat("alternate_on", "1"));
  EXPECT_TRUE(pane->waitForText("┌──")) << pane->screen();
  EXPECT_EQ(pane->format("mouse_any_flag"), "1");
  pane->press("Right");
  // Key number 1 shows that Ctrl+Z itself was not counted as a key, and that input works again
  // after fg.
  EXPECT_TRUE(pane->waitForText("key 1: 4D00")) << pane->screen();
  pane->type("q");
  EXPECT_EQ(probeExitCode(*pane), 0);
  expectShellTerminal(*pane);
}

TEST_F(TerminalConsoleTest, HandsTheTerminalToAChildAndTakesItBack) {
  auto pane = openPane();
  startProbe(*pane);
  pane->type("s");
  EXPECT_TRUE(pane->waitForText("child ran")) << pane->screen();
  // The probe's child sleeps for one second after its echo; these two checks have to run within
  // that time, before resume takes the terminal back.
  EXPECT_EQ(pane->format("alternate_on"), "0");
  EXPECT_EQ(pane->format("mouse_any_flag"), "0");
  EXPECT_TRUE(pane->waitForText("console probe")) << pane->screen();
  EXPECT_EQ(pane->format("alternate_on"), "1");
  pane->type("a");
  EXPECT_TRUE(pane->waitForText("key 2: 1E61")) << pane->screen();
  pane->type("q");
  EXPECT_EQ(probeExitCode(*pane), 0);
}

// Made smaller than 80 x 25, the terminal shows one line that asks for room
// (keys still arrive); large enough again, the whole screen comes back.
TEST_F(TerminalConsoleTest, ResizeBelow80By25ShowsANoticeAndGrowingRedrawsEverything) {
  auto pane = openPane();
  startProbe(*pane);
  pane->run({"resize-window", "-x", "50", "-y", "12"});
  EXPECT_TRUE(pane->waitForFormat("window_width", "50"));
  EXPECT_TRUE(pane->waitForText("Enlarge the terminal to 80 x 25 (now 50 x 12)")) << pane->screen();
  const std::vector<std::string> small = pane->lines();
  EXPECT_EQ(std::count_if(small.begin(), small.end(), [](const std::string& line) { return !line.empty(); }), 1)
      << "nothing but the notice\n" << pane->screen();
  EXPECT_EQ(pane->format("cursor_flag"), "0");
  // Pressed while only the notice shows, this key's line goes into the probe's cells unseen; it
  // can be read once the whole screen is drawn again.
  pane->press("Up");
  pane->run({"resize-window", "-x", "79", "-y", "30"});
  EXPECT_TRUE(pane->waitForText("(now 79 x 30)")) << pane->screen();
  pane->run({"resize-window", "-x", "100", "-y", "30"});
  EXPECT_TRUE(pane->waitForText("key 1: 4800")) << "the key came through, and the screen is drawn again\n"
                                                 << pane->screen();
  const std::vector<std::string> lines = pane->lines();
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[0].substr(0, std::string("┌──").size()), "┌──");
  EXPECT_EQ(lines[7].substr(0, std::string("└──").size()), "└──");
  EXPECT_NE(lines[11].find("pid "), std::string::npos);
  EXPECT_EQ(pane->screen().find("Enlarge"), std::string::npos);
  EXPECT_EQ(pane->format("cursor_flag"), "1");
  pane->type("q");
  EXPECT_EQ(probeExitCode(*pane), 0);
}

// A program that ignores SIGHUP still ends when its terminal goes away,
// instead of waiting on a dead terminal.
TEST_F(TerminalConsoleTest, EndsWhenTheTerminalIsGone) {
  auto pane = openPane();
  // An ignored signal stays ignored across exec, so the hangup that follows kill-pane cannot end
  // the probe; it has to notice by itself that the terminal is gone.
  pane->typeLine("clear; (trap '' HUP; exec " + std::string(CONSOLE_PROBE) + ")");
  ASSERT_TRUE(pane->waitForText("console probe")) << pane->screen();
  const pid_t pid = probePid(*pane);
  // With pid 0 the wait below would end at once, since there is no /proc/0, and the test would
  // prove nothing.
  ASSERT_GT(pid, 0);
  pane->run({"kill-pane"});
  const bool ended = waitUntil([&] {
    const std::vector<std::string> stat = processStat(pid);
    return stat.empty() || stat[0] == "Z";  // gone, or a zombie nobody reaps
  });
  EXPECT_TRUE(ended);
  if (!ended) kill(pid, SIGKILL);
}

// utime + stime of a process (fields 14 and 15), in clock ticks.
long cpuTicks(pid_t pid) {
  const std::vector<std::string> stat = processStat(pid);
  // The list starts at field 3, so fields 14 and 15 are at 11 and 12. A process that is gone
  // counts as 0.
  return stat.size() > 12 ? std::stol(stat[11]) + std::stol(stat[12]) : 0;
}

TEST_F(TerminalConsoleTest, WaitingUsesAlmostNoCpu) {
  auto pane = openPane();
  startProbe(*pane);
  const pid_t pid = probePid(*pane);
  ASSERT_GT(pid, 0);
  const long before = cpuTicks(pid);
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const long used = cpuTicks(pid) - before;
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  std::printf("waiting probe used %ld ticks of %ld in 3 s\n", used, 3 * ticksPerSecond);
  // With 100 ticks per second the limit is 300 / 20 = 15 ticks.
  EXPECT_LE(used, 3 * ticksPerSecond / 20) << "more than 5% of one processor";
  pane->type("q");
  // A probe that had died would read as 0 ticks and stay under the limit; the exit code 0 after q
  // shows that it was alive.
  EXPECT_EQ(probeExitCode(*pane), 0);
}

}  // namespace
}  // namespace ledgra
