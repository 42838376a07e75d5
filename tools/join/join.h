#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/records/join_record.h"
#include "tools/frame/tool_frame.h"

namespace ledgra {

// File B is read through a buffer of this size. Many to many seeks back to the
// line after the first of a run of equal keys; the run almost always lies in
// the buffer, so the seek costs nothing, and otherwise the buffer is filled
// again from that line on.
inline constexpr size_t kJoinBufferB = 1 << 16;

// Where the keys of A and of B first fell below the key of the line before
// them: line numbers from 1, 0 for an input whose keys were in order.
struct KeyOrderBreaks {
  uint64_t lineA = 0;
  uint64_t lineB = 0;
};

// Writes the joined lines of A and B by the record's method (0, 1 or 2; the
// caller refuses others). For methods 1 and 2 both inputs are sorted
// ascending on their keys; method 2 seeks B back, so B must be seekable. The
// join goes on when they are not, and the keys read are checked so that the
// caller can say so (the position method has no keys to check).
KeyOrderBreaks joinFiles(const JoinRecord& record, TextReader& inputA, TextReader& inputB,
                         TextWriter& output);

int joinMain(int argc, char** argv);

}  // namespace ledgra
