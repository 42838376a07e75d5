#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/frame/options/option_table.h"
#include "tools/frame/tool_catalogue.h"

namespace ledgra {

// Everything `--help`, `--version` and the manual page say about one
// program, made from its option table so the three cannot differ.
struct ProgramPage {
  std::string program;
  std::string version;                // "version 2.0a"
  std::vector<std::string> synopsis;  // each after the program's name
  ProgramText text;
  std::vector<OptionDoc> options;
  std::vector<std::string> examples;    // whole command lines
  std::string directiveText;            // tools: the example's directive file as --print writes it
  std::vector<std::string> exitStatus;  // one line each
};

// The page of a directive tool or of the line combiner.
ProgramPage toolPage(const ToolInfo& info);
// The pages of every program of the suite: the shell, the viewer, the setup
// program and each tool of the catalogue.
std::vector<ProgramPage> programPages();
// The page of the program named `program` (one of programPages()).
ProgramPage programPage(std::string_view program);

// The options every directive tool has besides its table: @FILE, --print,
// --save, --help and --version.
std::span<const OptionDoc> toolFrameOptions();

std::string helpText(const ProgramPage& page);
std::string versionText(const ProgramPage& page);
// The manual page in man(7) format, section 1.
std::string manPage(const ProgramPage& page);
// The suite's overview page, ledgra(7), naming every program.
std::string suiteManPage(std::span<const ProgramPage> pages);

// For the programs without an option table: answers --help and --version,
// and refuses any other option (an argument starting with "-" before a
// "--"; with `dashedOperands` only "--" and a letter, so the line
// combiner's counts "-5" and "--2" stay its arguments). Gives the exit
// code when the program should end now.
std::optional<int> answerProgramOptions(const ProgramPage& page, std::span<const std::string> arguments,
                                        bool dashedOperands = false);

}  // namespace ledgra
