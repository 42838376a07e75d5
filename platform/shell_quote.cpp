/*
 * Writes text as words of a shell command line and takes such words apart again. The two quoting
 * functions build a word from plain text; the other two walk their input one byte at a time and
 * remember which quote is open, since a backslash or a blank means something different in each
 * state.
 */
#include "platform/shell_quote.h"

#include <cctype>

namespace ledgra {
namespace {

// The parameter is unsigned because isalnum is undefined for negative values, which a plain char
// above 127 may have.
bool plainCharacter(unsigned char ch) {
  if (std::isalnum(ch)) return true;
  switch (ch) {
    case '/': case '.': case '_': case '-': case '+': case ',': case ':': case '@': case '%': case '=':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string quoteForShell(std::string_view text) {
  bool plain = !text.empty();
  for (const char ch : text) plain = plain && plainCharacter(static_cast<unsigned char>(ch));
  if (plain) return std::string(text);
  std::string quoted = "'";
  for (const char ch : text) {
    if (ch == '\'') {
      // No escape works inside single quotes, so the quote is closed, an escaped one added and a
      // new one opened: it's becomes 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted += ch;
    }
  }
  return quoted + "'";
}

std::string doubleQuoteForShell(std::string_view text) {
  std::string quoted = "\"";
  for (const char ch : text) {
    if (ch == '$' || ch == '`' || ch == '\\' || ch == '"') quoted += '\\';
    quoted += ch;
  }
  return quoted + "\"";
}

std::string_view firstCommandWord(std::string_view line) {
  char quote = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    if (quote == '\'') {
      if (ch == '\'') quote = 0;
    } else if (quote == '"') {
      // Skips the escaped byte, so that \" does not close the quote.
      if (ch == '\\') ++i;
      else if (ch == '"') quote = 0;
    } else if (ch == '\\') {
      ++i;
    } else if (ch == '\'' || ch == '"') {
      quote = ch;
    } else if (ch == ' ') {
      return line.substr(0, i + 1);
    }
  }
  return line;
}

std::string unquoteShellWord(std::string_view word) {
  std::string text;
  char quote = 0;
  for (size_t i = 0; i < word.size(); ++i) {
    const char ch = word[i];
    if (quote == '\'') {
      if (ch == '\'') {
        quote = 0;
      } else {
        text += ch;
      }
    } else if (quote == '"') {
      // Inside double quotes a backslash escapes only these.
      if (ch == '\\' && i + 1 < word.size() && std::string_view("$`\\\"").find(word[i + 1]) != std::string_view::npos) {
        text += word[++i];
      } else if (ch == '"') {
        quote = 0;
      } else {
        text += ch;
      }
    } else if (ch == '\\') {
      // A lone backslash at the end of the word is dropped.
      if (i + 1 < word.size()) text += word[++i];
    } else if (ch == '\'' || ch == '"') {
      quote = ch;
    } else {
      text += ch;
    }
  }
  return text;
}

}  // namespace ledgra
