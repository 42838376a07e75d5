#pragma once

#include "platform/console/console.h"

namespace ledgra {

// Position (1-based) and shape of the cursor; the scan lines are masked to
// their low 4 bits.
CursorState getCursor();
void gotoXY(int col, int row);
void setCursorShape(int startLine, int endLine);

// Half block for inserting, underline for overwriting; a monochrome cell has
// 14 scan lines, a colour cell 8.
void insertCursor();
void overwriteCursor();

}  // namespace ledgra
