#pragma once

namespace ledgra {

// The first byte in [from, end) that ends a line or the file (CR, LF or
// Ctrl+Z), or `end` when there is none; sixteen bytes at a time where the
// processor has vector instructions.
const char* findLineStop(const char* from, const char* end);

// The same eight bytes at a time in plain integer arithmetic: what
// findLineStop does on other processors.
const char* findLineStopPortable(const char* from, const char* end);

}  // namespace ledgra
