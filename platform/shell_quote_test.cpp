// Words of a /bin/sh command line: what they look like, and that the shell
// really hands the program exactly the text.
#include "platform/shell_quote.h"

#include <gtest/gtest.h>

#include "tests/support/program_runner.h"

namespace ledgra {
namespace {

struct QuoteCase {
  std::string text;
  std::string quoted;
};

TEST(ShellQuote, PlainWordsStayAndOthersAreSingleQuoted) {
  const QuoteCase cases[] = {
      {"/home/ann/DAILY.BAT", "/home/ann/DAILY.BAT"},
      {"a-b_c+d,e:f@g%h=i.j", "a-b_c+d,e:f@g%h=i.j"},
      {"", "''"},
      {"my file", "'my file'"},
      {"a;rm -rf x", "'a;rm -rf x'"},
      {"it's", "'it'\\''s'"},
      {"$(date)", "'$(date)'"},
      {"~user", "'~user'"},
      {"*.txt", "'*.txt'"},
  };
  for (const auto& c : cases) EXPECT_EQ(quoteForShell(c.text), c.quoted) << c.text;
}

TEST(ShellQuote, DoubleQuotesEscapeWhatTheShellWouldExpand) {
  EXPECT_EQ(doubleQuoteForShell("a,b"), "\"a,b\"");
  EXPECT_EQ(doubleQuoteForShell("$x`y`\\\"z"), "\"\\$x\\`y\\`\\\\\\\"z\"");
}

// The shell itself reads every quoted text back as exactly that text, and
// runs nothing that the text names.
TEST(ShellQuote, TheShellReadsBackExactlyTheText) {
  testing::TempDir dir;
  const std::string marker = dir.file("ran");
  const std::string nasty[] = {
      "plain.txt", "two  blanks", "quote ' in", "double \" in", "a;touch " + marker,
      "$(touch " + marker + ")", "`touch " + marker + "`", "back\\slash", "new\nline", "tab\there", "*", "-n",
      "\xE9t\xE9", "&|<>(){}!#",
  };
  for (const auto& text : nasty) {
    for (const std::string& word : {quoteForShell(text), doubleQuoteForShell(text)}) {
      const auto result = testing::runProgram("/bin/sh", {"-c", "printf '%s' " + word});
      EXPECT_EQ(result.out, text) << word;
    }
  }
  EXPECT_FALSE(dir.exists("ran"));
}

TEST(ShellQuote, FirstCommandWordEndsAtABlankOutsideQuotes) {
  const QuoteCase cases[] = {
      {"/bin/ZvComb 3 \",\" < in.txt", "/bin/ZvComb "},
      {"'/my dir/ZvComb' 3", "'/my dir/ZvComb' "},
      {"\"/a b\"/ZvComb 3", "\"/a b\"/ZvComb "},
      {"ZvComb", "ZvComb"},
  };
  for (const auto& c : cases) EXPECT_EQ(firstCommandWord(c.text), c.quoted) << c.text;
}

}  // namespace
}  // namespace ledgra
