#pragma once

// Driving the editors from the bar with scripted keys, and directive files
// for them to load.

#include <string>

#include "platform/console/headless_console.h"
#include "tests/support/program_runner.h"
#include "tools/frame/records/cut_record.h"
#include "tools/frame/records/find_record.h"
#include "wind/keys.h"

namespace ledgra {

// From the bar: "Selects", then the item with this first letter ('C' the
// column-cut editor, 'R' the row-selection editor).
inline void openSelectsEditor(HeadlessConsole& screen, char item) {
  screen.pushKey(keyWordForChar('S'));
  screen.pushKey(kbEnter);
  screen.pushKey(keyWordForChar(item));
  screen.pushKey(kbEnter);
}

// From the bar: the title with this first letter, then its item with this
// first letter ('J' 'S' the sort editor, 'C' 'R' the report writer's).
inline void openEditor(HeadlessConsole& screen, char title, char item) {
  screen.pushKey(keyWordForChar(title));
  screen.pushKey(kbEnter);
  screen.pushKey(keyWordForChar(item));
  screen.pushKey(kbEnter);
}

// An item of a pick list by its first letter.
inline void pick(HeadlessConsole& screen, char first) {
  screen.pushKey(keyWordForChar(first));
  screen.pushKey(kbEnter);
}

// " Load Directive File ", then the first entry of the file picker: the
// default directive file when it exists.
inline void loadFirstDirective(HeadlessConsole& screen) {
  pick(screen, 'L');
  screen.pushKey(kbEnter);
}

// " Load Directive File ", then `name` typed at "! Enter Name", the
// picker's second line while the default directive file is not listed.
inline void loadTypedDirective(HeadlessConsole& screen, const std::string& name) {
  pick(screen, 'L');
  screen.pushKeys({kbDown, kbEnter});
  screen.pushText(name);
  screen.pushKey(kbEnter);
}

// The n-th line of a pick list that shows its first line highlighted.
inline void pickLine(HeadlessConsole& screen, int n) {
  for (int i = 1; i < n; ++i) screen.pushKey(kbDown);
  screen.pushKey(kbEnter);
}

// In the column marker, from its start on column 1: Enter on column first,
// then on column last.
inline void markColumnsOnSample(HeadlessConsole& screen, int first, int last) {
  for (int col = 1; col < first; ++col) screen.pushKey(kbRight);
  screen.pushKey(kbEnter);
  for (int col = first; col < last; ++col) screen.pushKey(kbRight);
  screen.pushKey(kbEnter);
}

// Quits from the bar by its "Exit" title.
inline void quitShell(HeadlessConsole& screen) { pick(screen, 'E'); }

// From the bar: the title with first letter `title`, then its item with
// first letter `item` ('C' 'S' the column-sum editor, 'M' 'C' and 'M' 'D'
// the count- and delete-multiples editors, 'U' 'C' and 'U' 'F' the
// comma-delimited and fixed-field editors).
inline void openBarItem(HeadlessConsole& screen, char title, char item) {
  pick(screen, title);
  pick(screen, item);
}

// From the bar: "Misc Cmds", then " Combine lines", the item after
// " Delete multiples ".
inline void openCombineLines(HeadlessConsole& screen) {
  pick(screen, 'M');
  screen.pushKeys({keyWordForChar('D'), kbDown, kbEnter});
}

// Types `text` into an entry field and ends it with Enter.
inline void typeLine(HeadlessConsole& screen, const std::string& text) {
  screen.pushText(text);
  screen.pushKey(kbEnter);
}

inline CutRecord cutRecordOf(std::vector<FieldSpec> fields) {
  CutRecord record;
  record.fields = std::move(fields);
  return record;
}

inline FindCondition condition(uint8_t connective, uint8_t start, uint8_t length, std::string value = "") {
  FindCondition c;
  c.connective = connective;
  c.start = start;
  c.length = length;
  c.value = std::move(value);
  return c;
}

template <class Record>
Record readRecord(const testing::TempDir& dir, const std::string& name) {
  const std::string bytes = dir.read(name);
  const RecordBytes raw(bytes.begin(), bytes.end());
  return Record::decode(RecordReader(raw));
}

}  // namespace ledgra
