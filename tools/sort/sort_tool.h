#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/device_keyboard.h"
#include "tools/frame/records/sort_record.h"
#include "tools/frame/tool_frame.h"
#include "tools/sort/line_order.h"
#include "tools/sort/sort_engine.h"
#include "tools/sort/sort_settings.h"

namespace ledgra {

// A line as an item of the engine (see itemLine); the item must hold it.
void packLine(std::string_view line, std::span<uint8_t> item);

// What the keyboard says before the next line goes to a device: Ctrl+S
// waits for another key (read and dropped), Ctrl+A and Ctrl+C stop the
// output, any other key is dropped.
enum class DeviceKeyAction { Write, Stop };
DeviceKeyAction checkDeviceKeys(KeyInput& keyboard);

// Sorts the record's input into its output and reports on the console
// (standard error when the lines go to standard output), with its work files
// made by `workFiles`. Returns the exit code: 0 when sorted, 1 when the
// output cannot be created or a line is too long for the record size, else
// the sort's result number; every failure is explained by a line on
// standard error.
int sortFile(const SortRecord& record, const SortToolSettings& settings = {},
             WorkFileSystem& workFiles = sortWorkFiles());

int sortMain(int argc, char** argv);

}  // namespace ledgra
