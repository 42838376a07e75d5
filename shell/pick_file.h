#pragma once

#include <string>

#include "wind/file_picker.h"

namespace ledgra {

struct PickedFile {
  int status = kPickDone;  // kPickDone, kPickNoMemory or kPickTooManyNames
  std::string name;        // "" when the user left the list without a name
};

// The file picker over the current directory, as the "Files" items use it:
// a full name, the text typed at "! Enter Name" as typed, or "".
PickedFile pickFileName();

}  // namespace ledgra
