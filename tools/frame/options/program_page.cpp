/*
 * Builds the help, version and manual pages of the suite's programs from one description,
 * ProgramPage. toolPage fills a page from a tool's option table, so help and manual follow the
 * options the tool parses, while fullScreenPage fills one from fixed text. helpText, manPage and
 * suiteManPage then only format finished pages, with the wrapping and roff helpers.
 * answerProgramOptions prints help or version on request, refuses unknown options, and otherwise
 * leaves the arguments to its caller.
 */
#include "tools/frame/options/program_page.h"

#include <cctype>

#include "tools/frame/options/command_line.h"
#include "tools/frame/tool_frame.h"
#include "tools/frame/tool_console.h"

namespace ledgra {
namespace {

// Used for the full-screen programs, the line combiner and the suite page; the directive tools
// take their version from ToolInfo.
constexpr std::string_view kSuiteVersion = "version 2.0a";

// The suite page's example, the README's too: a pipeline on the sample data.
constexpr std::string_view kSuitePipeline[] = {
    "ZvFind -i orders.txt -o - --where 23-26 EQ A200 --or 23-26 EQ B110 |",
    "ZvTU -i - -o - -c 8-12 -t ' ' -c 23-26 -t ' ' -c 33-42 |",
    "ZvSort -i - -o - --key 1-5 --key 7-10 |",
    "ZvJoin -i - -b customers.txt -o - --method many-to-one --key 1-5 --field-a 1-21 --field-b 6-26 |",
    "ZvRW -i - -o - --title 'Orders of A200 and B110' --field 1-5 --heading Customer --field 23-42 --heading Name \\",
    "  --field 7-10 --heading Item --field 12-21 --heading Amount --line-size 64 --page-length 40",
};

// These two rows are shared: kToolFrameDocs copies them, so they have to be defined before it, and
// the pages of the other programs list them directly.
const OptionDoc kHelpDoc = {"--help", "-h", "", "show this help and end"};
const OptionDoc kVersionDoc = {"--version", "", "", "show the version and end"};

// The options every directive tool has besides its table.
const std::vector<OptionDoc> kToolFrameDocs = {
    {"@FILE", "", "", "read options from FILE: one option a line, # comments, blank lines ignored"},
    {"--print", "", "FILE", "write the directive file FILE as the command line that gives it, and end"},
    {"--save", "", "FILE", "write the directive file FILE from the options instead of running"},
    kHelpDoc,
    kVersionDoc,
};

// Four blanks stand in for a missing short name, as wide as "-h, ", so the long names line up.
std::string optionHead(const OptionDoc& doc) {
  std::string head = doc.shortName.empty() ? "    " : std::string(doc.shortName) + ", ";
  head += doc.name;
  if (!doc.values.empty()) head += " " + std::string(doc.values);
  return head;
}

// `text` wrapped at `width` columns, each line after `indent` blanks.
std::string wrapped(std::string_view text, size_t indent, size_t width) {
  // Words are never split: one too long for the width gets a line to itself and runs past it. With
  // indent 30 and width 79, 49 columns are left for words.
  std::string out;
  std::string line;
  auto flush = [&] {
    if (!line.empty()) out += std::string(indent, ' ') + line + "\n";
    line.clear();
  };
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    if (!line.empty() && indent + line.size() + 1 + word.size() > width) flush();
    if (!line.empty()) line += ' ';
    line += word;
    at = end + 1;
  }
  flush();
  return out;
}

// Two blanks part each code from its meaning; manPage splits the line at them.
std::vector<std::string> exitLines(const ProgramText& text) {
  return {"0  the run ended, or the banner, the help or the version was shown", "1  " + std::string(text.exitOne),
          "2  a wrong option or value (nothing was opened)",
          "other  the number of the input/output error that ended the run, as its one-line report says"};
}

// A program's page for the man(7) macros: escapes what troff would read.
std::string roff(std::string_view text) {
  // A bare backslash would start a troff escape, and a bare dash may be set as a hyphen, which
  // spoils options copied from the page. The start of a line is left to roffLines.
  std::string out;
  for (const char ch : text) {
    if (ch == '\\')
      out += "\\e";
    else if (ch == '-')
      out += "\\-";
    else
      out += ch;
  }
  return out;
}

std::string roffLines(std::string_view text) {
  std::string out;
  size_t at = 0;
  while (at <= text.size()) {
    const size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    // Text that ends with a newline would otherwise give one empty line more; empty lines in the
    // middle are kept.
    if (end == text.size() && line.empty()) break;
    // troff reads a line that starts with a dot or an apostrophe as a request; the zero-width \&
    // in front keeps it text.
    out += (line.starts_with('.') || line.starts_with('\'') ? "\\&" : "") + roff(line) + "\n";
    at = end + 1;
  }
  return out;
}

std::string upper(std::string_view text) {
  std::string out(text);
  // toupper is undefined for negative values other than EOF, which a plain char can hold.
  for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

ProgramPage fullScreenPage(std::string program, std::vector<std::string> synopsis, ProgramText text,
                           std::string exitOne) {
  // The braces fill ProgramPage by position, so they have to follow the order of its fields. The
  // text for exit code 1 comes from the exitOne argument, not from text.exitOne.
  ProgramPage page{std::move(program), std::string(kSuiteVersion), std::move(synopsis), text, {kHelpDoc, kVersionDoc}};
  page.examples = {std::string(text.example)};
  page.exitStatus = {"0  the program ended normally, or the help or the version was shown", "1  " + exitOne,
                     "2  a wrong option"};
  return page;
}

}  // namespace

// The span views a vector that lives until the program ends. The vector is filled during start-up,
// so a static initialiser in another source file may run too early to use it.
std::span<const OptionDoc> toolFrameOptions() { return kToolFrameDocs; }

ProgramPage toolPage(const ToolInfo& info) {
  ProgramPage page;
  page.program = info.program;
  page.version = std::string(info.version);
  if (const ToolCommandLine* commandLine = info.commandLine()) {
    page.text = commandLine->text();
    page.synopsis = {"DIRECTIVE-FILE", "OPTION...", "--save DIRECTIVE-FILE OPTION...", "--print DIRECTIVE-FILE"};
    page.options = commandLine->options();
    page.options.insert(page.options.end(), kToolFrameDocs.begin(), kToolFrameDocs.end());
    // The manual shows the example's directive file as options: the example is split as a shell
    // would, its program name dropped, the rest parsed to a record and written back. An example
    // therefore has to begin with the program's name, and a wrong option in it throws while the
    // page is built. Settings beyond the record do not appear, since parse returns the record
    // alone.
    std::vector<std::string> words = splitShellWords(page.text.example);
    words.erase(words.begin());
    page.directiveText = writeCommandLines(info.program, commandLine->write(commandLine->parse(words)));
    page.examples = {std::string(page.text.example)};
    page.exitStatus = exitLines(page.text);
    return page;
  }
  // The line combiner: its count and separator are plain arguments.
  page.text = {"combine every N lines into one",
               "Filters standard input to standard output, joining every COUNT lines (2 by default) into "
               "one, each followed by SEPARATOR. In the separator every # stands for a blank.",
               "ZvComb 3 '#|#' < orders.txt > combined.txt"};
  page.synopsis = {"[COUNT [SEPARATOR]]"};
  page.options = {kHelpDoc, kVersionDoc};
  // Replaces the version taken from ToolInfo above.
  page.version = std::string(kSuiteVersion);
  page.examples = {std::string(page.text.example)};
  page.exitStatus = {"0  the run ended, or the help or the version was shown",
                     "1  the count is not a number or is too large", "2  a wrong option",
                     "other  the number of the input/output error that ended the run"};
  return page;
}

std::vector<ProgramPage> programPages() {
  // The full-screen programs are described by hand and come before the tools of the catalogue;
  // suiteManPage keeps the order of the pages it is given. An empty synopsis stands for the
  // program name alone.
  std::vector<ProgramPage> pages = {
      fullScreenPage("Ledgra", {""},
                     {"the menu shell of the Ledgra data tools",
                      "A full-screen shell: name input A, input B, the output and a batch file, pick an "
                      "operation from the menus, mark its fields on a sample line of input A, and run the tool. "
                      "Each run saves the tool's directive file, and the batch file (when one is open) records "
                      "the command with a comment that shows it as options. The tools are found beside the "
                      "shell.",
                      "Ledgra"},
                     "the terminal cannot be used"),
      fullScreenPage("ZvView", {"FILE"},
                     {"show a text file full-screen",
                      "Shows FILE one screen at a time, with the colours of zelvor.cfg. A file whose name "
                      "starts with - is reached as ./-name or after --.",
                      "ZvView customers.txt"},
                     "the terminal cannot be used"),
      fullScreenPage(
          "ZvSetup", {""},
          {"choose the colours of the shell and the viewer",
           "A full-screen program that writes the six colours of zelvor.cfg beside the programs.", "ZvSetup"},
          "the terminal cannot be used"),
  };
  for (const ToolInfo& info : toolCatalogue()) pages.push_back(toolPage(info));
  return pages;
}

// Builds every page to find one, so an error in any tool's example surfaces here too. The
// temporary vector lives until the loop ends, which lets the match be moved out; an unknown name
// gives a default-built page.
ProgramPage programPage(std::string_view program) {
  for (ProgramPage& page : programPages())
    if (page.program == program) return std::move(page);
  return {};
}

std::string versionText(const ProgramPage& page) { return page.program + " " + page.version + "\n"; }

std::string helpText(const ProgramPage& page) {
  std::string text;
  for (size_t i = 0; i < page.synopsis.size(); ++i) {
    // Both leads are seven characters wide, so the program names line up.
    text += (i == 0 ? "Usage: " : "  or:  ") + page.program;
    if (!page.synopsis[i].empty()) text += " " + page.synopsis[i];
    text += "\n";
  }
  std::string summary(page.text.summary);
  // The manual's NAME line takes the summary as stored; here it opens a sentence, so its first
  // letter is raised.
  if (!summary.empty()) summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
  text += summary + ".\n" + wrapped(page.text.description, 0, 79) + "\nOptions:\n";
  for (const OptionDoc& doc : page.options) {
    // The help from column 31, wrapped at 79; a long head gets a line of its own.
    const std::string head = "  " + optionHead(doc);
    const std::string help = wrapped(doc.help, 30, 79);
    // The wrapped help starts with 30 blanks, and the head replaces as many as it is long: "  -h,
    // --help" takes 12 and leaves 18. Each row needs a help text, because wrapped gives "" for
    // none and substr past its end throws.
    text += head.size() < 30 ? head + help.substr(head.size()) : head + "\n" + help;
  }
  text += "\nExample:\n";
  for (const std::string& example : page.examples) text += "  " + example + "\n";
  return text;
}

// Stored texts are escaped by roff or roffLines before they are joined to the macro lines. The
// macros themselves and font changes such as \fB must stay outside those helpers, or they would be
// printed as text.
std::string manPage(const ProgramPage& page) {
  std::string man =
      ".TH " + upper(page.program) + " 1 \"\" \"Ledgra " + roff(page.version) + "\" \"Ledgra data tools\"\n";
  man += ".SH NAME\n" + page.program + " \\- " + roff(page.text.summary) + "\n.SH SYNOPSIS\n";
  for (const std::string& synopsis : page.synopsis) man += ".B " + page.program + "\n" + roff(synopsis) + "\n.br\n";
  man += ".SH DESCRIPTION\n" + roff(page.text.description) + "\n.SH OPTIONS\n";
  for (const OptionDoc& doc : page.options) man += ".TP\n.B " + roff(optionHead(doc)) + "\n" + roff(doc.help) + "\n";
  // Pages without a directive file leave directiveText empty and get no such section. The .nf
  // request stops troff from joining the option lines into a paragraph.
  if (!page.directiveText.empty())
    man +=
        ".SH DIRECTIVE FILE\nThe directive file is one binary record of fixed size. "
        "\\fB--print\\fR shows it as the options that give it; the example's directive file reads:\n"
        ".PP\n.nf\n.RS\n" +
        roffLines(page.directiveText) + ".RE\n.fi\n";
  man += ".SH EXIT STATUS\n";
  for (const std::string& line : page.exitStatus) {
    // "2  a wrong option" splits into the tag "2" and its text, so each exitStatus line has to
    // contain the two blanks.
    const size_t gap = line.find("  ");
    man += ".TP\n.B " + roff(line.substr(0, gap)) + "\n" + roff(line.substr(gap + 2)) + "\n";
  }
  man += ".SH EXAMPLES\n.nf\n";
  for (const std::string& example : page.examples) man += roffLines(example);
  man += ".fi\n.SH SEE ALSO\n.BR ledgra (7)\n";
  return man;
}

std::string suiteManPage(std::span<const ProgramPage> pages) {
  std::string man = ".TH LEDGRA 7 \"\" \"Ledgra " + std::string(kSuiteVersion) + "\" \"Ledgra data tools\"\n";
  man +=
      ".SH NAME\nledgra \\- data tools for fixed-column text files\n.SH DESCRIPTION\n"
      "Ledgra is a suite of programs for plain text files whose fields are column ranges of their "
      "lines. Each directive tool reads its settings from a directive file (one binary record, as "
      "the shell \\fBLedgra\\fR saves it) or from options on its command line; \\fB--print\\fR shows "
      "a directive file as options and \\fB--save\\fR writes one from options. Columns are counted "
      "from 1; a column range is written START-END or START+LENGTH; \\- names standard input or output.\n"
      ".SH PROGRAMS\n";
  for (const ProgramPage& page : pages) man += ".TP\n.BR " + page.program + " (1)\n" + roff(page.text.summary) + "\n";
  man +=
      ".SH EXAMPLES\nSelect, cut, sort, join and report the sample orders, each step reading the one "
      "before it on standard input:\n.PP\n.nf\n";
  // roffLines turns the backslash that continues the ZvRW command into \e, so the page shows it.
  for (const std::string_view line : kSuitePipeline) man += roffLines(line);
  man += ".fi\n.SH SEE ALSO\n";
  for (size_t i = 0; i < pages.size(); ++i)
    man += ".BR " + pages[i].program + " (1)" + (i + 1 < pages.size() ? ",\n" : "\n");
  return man;
}

// Returns the exit code when the arguments are answered here, else nullopt so that the caller goes
// on. Help and version are looked for in a first pass, so "--bogus --help" shows the help and
// gives 0. A "--" ends both passes, and what follows it is left alone.
std::optional<int> answerProgramOptions(const ProgramPage& page, std::span<const std::string> arguments,
                                        bool dashedOperands) {
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") {
      consoleWrite(helpText(page));
      return 0;
    }
    if (argument == "--version") {
      consoleWrite(versionText(page));
      return 0;
    }
  }
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    // With dashed operands only "--" and a letter starts an option: "-3" and "--2" stay operands.
    const bool option = dashedOperands ? argument.size() > 2 && argument.starts_with("--") &&
                                             std::isalpha(static_cast<unsigned char>(argument[2]))
                                       : argument.size() > 1 && argument[0] == '-';
    // A lone "-" is too short to count as an option in either mode. With dashedOperands a word
    // such as "-x" passes as an operand too.
    if (option) {
      explainFailure(page.program, "unknown option " + argument);
      return 2;
    }
  }
  return std::nullopt;
}

}  // namespace ledgra
