#pragma once

namespace ledgra {

// A small tour of the window toolkit on the installed console: a menu bar
// with pull-downs, a pick list of twelve topics in ten rows, a paged message
// and Yes/No questions. Returns 0 when the user quits.
int runToolkitDemo();

}  // namespace ledgra
