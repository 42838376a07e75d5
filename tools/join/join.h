#pragma once

#include <cstddef>

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/records/join_record.h"
#include "tools/frame/tool_frame.h"

namespace ledgra {

// File B is read through a buffer of this size. Many to many seeks back to the
// line after the first of a run of equal keys; the run almost always lies in
// the buffer, so the seek costs nothing, and otherwise the block of this size
// that holds the position is read again.
inline constexpr size_t kJoinBufferB = 1 << 16;

// Writes the joined lines of A and B by the record's method (0, 1 or 2; the
// caller refuses others). For methods 1 and 2 both inputs are sorted
// ascending on their keys; method 2 seeks B back, so B must be seekable.
void joinFiles(const JoinRecord& record, TextReader& inputA, TextReader& inputB, TextWriter& output);

int joinMain(int argc, char** argv);

}  // namespace ledgra
