#pragma once

#include <string>

namespace ledgra {

// How a pick from the file picker ended.
inline constexpr int kPickDone = 0;
inline constexpr int kPickNoMemory = 1;       // no memory to sort the directory
inline constexpr int kPickTooManyNames = 2;   // more names than the list holds

struct PickedFile {
  int status = kPickDone;
  std::string name;  // "" when the user left the list without a name
};

// The file picker over the current directory, as the "Files" items use it:
// a full name, the text typed at "! Enter Name" as typed, or "".
PickedFile pickFileName();

}  // namespace ledgra
