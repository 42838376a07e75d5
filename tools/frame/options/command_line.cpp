/*
 * Turns a tool's arguments into option rows with their values, and writes options back as command
 * text. expandOptionFiles has to run first, since walkOptions gives "@" no meaning; walkOptions
 * then matches the words against the documented rows and hands each match to the `take` callback
 * in argument order. In the other direction the two writers share quotedOption and differ in
 * layout and in how they treat control characters. No state is kept between calls, and input that
 * cannot be understood ends in an OptionError.
 */
#include "tools/frame/options/command_line.h"

#include <fstream>

#include "platform/shell_quote.h"

namespace ledgra {

// The count comes from the help text: each blank-separated word of `values` stands for one
// argument, so "RANGE OP TEXT" gives 3 and "" gives 0. Rewording that text can change how many
// arguments the option takes.
size_t OptionDoc::valueCount() const {
  size_t count = 0;
  bool inWord = false;
  for (const char ch : values) {
    if (ch != ' ' && !inWord) ++count;
    inWord = ch != ' ';
  }
  return count;
}

bool startsOptions(std::string_view argument) {
  if (argument.starts_with('@')) return true;
  return argument.starts_with('-') && argument != "-" && argument != "--";
}

void walkOptions(std::span<const OptionDoc> docs, std::span<const std::string> arguments,
                 const std::function<void(size_t row, std::span<const std::string> values)>& take) {
  for (size_t i = 0; i < arguments.size();) {
    std::string word = arguments[i++];
    std::vector<std::string> values;
    // The split is at the first '=', so --input=a=b gives --input and the value a=b. Words with a
    // single dash are not split.
    if (const size_t equals = word.find('='); word.starts_with("--") && equals != std::string::npos) {
      values.push_back(word.substr(equals + 1));
      word.resize(equals);
    }
    size_t row = 0;
    // Testing for an empty short name keeps an empty argument from matching a row that has none.
    while (row < docs.size() && docs[row].name != word && (docs[row].shortName.empty() || docs[row].shortName != word))
      ++row;
    if (row == docs.size()) {
      if (word.starts_with('-')) throw OptionError("unknown option " + word);
      throw OptionError("unexpected argument '" + word + "' (options start with -)");
    }
    const OptionDoc& doc = docs[row];
    const size_t wanted = doc.valueCount();
    if (values.size() > wanted) throw OptionError(std::string(doc.name) + " takes no value");
    if (!values.empty() && wanted > 1)
      throw OptionError(std::string(doc.name) + " takes " + std::string(doc.values) + " as separate words");
    // Values are taken as they stand, even with a leading '-', which lets "--input -" name a
    // standard stream.
    while (values.size() < wanted) {
      if (i == arguments.size()) throw OptionError(std::string(doc.name) + " needs " + std::string(doc.values));
      values.push_back(arguments[i++]);
    }
    take(row, values);
  }
}

std::vector<std::string> splitShellWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  // Kept apart from word.empty(), because '' is a word although it holds nothing. Adjoining pieces
  // share one word: a'b c'd gives "ab cd".
  bool inWord = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    if (ch == '\\' && i + 1 < line.size() && line[i + 1] == '\n') {  // a line continued
      ++i;
      continue;
    }
    if (ch == ' ' || ch == '\t' || ch == '\n') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (ch == '\'') {
      const size_t close = line.find('\'', i + 1);
      if (close == std::string_view::npos) throw OptionError("a ' quote is not closed");
      word += line.substr(i + 1, close - i - 1);
      i = close;
    } else if (ch == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size() &&
            std::string_view("$`\\\"").find(line[i + 1]) != std::string_view::npos)
          ++i;
        word += line[i];
      }
      if (i == line.size()) throw OptionError("a \" quote is not closed");
    } else if (ch == '\\' && i + 1 < line.size()) {
      word += line[++i];
    } else {
      word += ch;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

namespace {

bool namesProgram(std::string_view word, std::string_view program) {
  const size_t slash = word.rfind('/');
  return word.substr(slash == std::string_view::npos ? 0 : slash + 1) == program;
}

void readOptionFile(const std::string& name, std::string_view program, std::vector<std::string>& out) {
  std::ifstream file(name, std::ios::binary);
  if (!file) throw OptionError("cannot read the option file " + name);
  std::string line;
  bool first = true;
  while (std::getline(file, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    if (!line.empty() && line.back() == '\\' && (line.size() < 2 || line[line.size() - 2] != '\\')) line.pop_back();
    const size_t text = line.find_first_not_of(" \t");
    if (text == std::string::npos || line[text] == '#') continue;
    std::vector<std::string> words;
    try {
      words = splitShellWords(line);
    } catch (const OptionError& error) {
      throw OptionError(name + ": " + error.what());
    }
    if (first && !words.empty() && namesProgram(words.front(), program)) words.erase(words.begin());
    first = false;
    // The words are added unexamined, so an @NAME inside an option file is not opened in turn.
    out.insert(out.end(), words.begin(), words.end());
  }
}

// Works on copies of the values, so masking leaves `option` unchanged. Without the cast, bytes
// from 128 up could be negative chars and turn into '?' as well.
std::string quotedOption(const WrittenOption& option, bool controlsShown) {
  std::string text = option.name;
  for (std::string value : option.values) {
    if (controlsShown)
      for (char& ch : value)
        if (static_cast<unsigned char>(ch) < 32 || ch == 127) ch = '?';
    text += ' ' + quoteForShell(value);
  }
  return text;
}

}  // namespace

std::vector<std::string> expandOptionFiles(std::span<const std::string> arguments, std::string_view program) {
  std::vector<std::string> expanded;
  for (const std::string& argument : arguments) {
    if (argument.starts_with('@') && argument.size() > 1)
      readOptionFile(argument.substr(1), program, expanded);
    else
      expanded.push_back(argument);
  }
  return expanded;
}

std::string writeCommandLines(std::string_view program, const WrittenOptions& options) {
  std::string text(program);
  // The break goes before each option, so the last line carries no backslash.
  for (const WrittenOption& option : options) text += " \\\n  " + quotedOption(option, false);
  return text + "\n";
}

std::string writeCommandLine(std::string_view program, const WrittenOptions& options) {
  std::string text(program);
  for (const WrittenOption& option : options) text += ' ' + quotedOption(option, true);
  return text;
}

}  // namespace ledgra
