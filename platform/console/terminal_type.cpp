#include "platform/console/terminal_type.h"

// term.h names its capabilities as macros (lines, columns, bell, ...), so it
// stays in this file.
#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace ledgra {

bool terminalTypeLacksCursorAddressing(const char* type) {
  if (type == nullptr) return false;
  int status = 0;
  if (setupterm(type, STDOUT_FILENO, &status) != OK) return false;
  const char* moveCursor = tigetstr("cup");
  const bool lacks = moveCursor == nullptr || moveCursor == reinterpret_cast<const char*>(-1) || *moveCursor == '\0';
  del_curterm(cur_term);
  return lacks;
}

}  // namespace ledgra
