#pragma once

#include <initializer_list>
#include <string>

namespace ledgra {

// A pick list at (x, y) in frame style 8 titled `title`, one visible row per
// line: the chosen line (from 1), or 0 for Esc or the right button. The
// list is closed afterwards.
int chooseFromList(int x, int y, const std::string& title, std::initializer_list<const char*> lines);

}  // namespace ledgra
