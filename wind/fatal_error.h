#pragma once

#include <string>

namespace ledgra {

inline constexpr int kFatalMaxTopics = 1;
inline constexpr int kFatalMaxFields = 3;
inline constexpr int kFatalMaxWindows = 4;
inline constexpr int kFatalWindowMemory = 5;
inline constexpr int kFatalTopicMemory = 6;

// The report line of fatal error n, e.g. for 4
// "Fatal Error (RudaDed No. 4) Max_Windows exceeded.".
std::string fatalErrorLine(int n);

// Ends the program when a limit of the toolkit's data model is exceeded or
// memory runs out: the terminal is given back, the report line goes to
// standard output, a five-second pause lets it be read, and the program
// exits with code 1. No window is closed first.
[[noreturn]] void fatalError(int n);

}  // namespace ledgra
