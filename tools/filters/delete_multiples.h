#pragma once

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/records/delete_multiples_record.h"
#include "tools/frame/tool_frame.h"

namespace ledgra {

// Writes the first line of every run of consecutive lines with equal keys.
void deleteMultiples(const DeleteMultiplesRecord& record, TextReader& input, TextWriter& output);

int deleteMultiplesMain(int argc, char** argv);

}  // namespace ledgra
