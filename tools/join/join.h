#pragma once

#include <cstddef>

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/records/join_record.h"
#include "tools/frame/tool_frame.h"

namespace ledgra {

// File B is read through a buffer of this size; `seek` reads back the block
// of this size that holds the remembered position.
inline constexpr size_t kJoinBufferB = 128;

// Writes the joined lines of A and B by the record's method (0, 1 or 2; the
// caller refuses others). For methods 1 and 2 both inputs are sorted
// ascending on their keys; method 2 seeks B back, so B must be seekable.
void joinFiles(const JoinRecord& record, TextReader& inputA, TextReader& inputB, TextWriter& output);

int joinMain(int argc, char** argv);

}  // namespace ledgra
