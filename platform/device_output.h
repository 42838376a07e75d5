#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/text_writer.h"

namespace ledgra {

// The output names that are devices: exactly "CON", "LST" or "AUX".
bool isDeviceName(std::string_view name);

// Where the printer and the serial port lead; tests point them elsewhere.
struct DevicePaths {
  std::string serialPort = "/dev/ttyS0";
  std::string printerSearchPath;  // where lp and lpr are looked for; empty: $PATH
};

// Opens "LST" (the lines go to the standard input of `lp`, else `lpr`, found
// on the search path and started directly, no shell between) or "AUX" (the
// serial port). Any other name gives nullptr. A device that cannot be opened
// is the run-time error report.
std::unique_ptr<ByteSink> openDeviceSink(const std::string& name, const DevicePaths& paths = {});

// Clears the screen when standard output is a terminal; otherwise nothing.
void clearConsoleScreen();

}  // namespace ledgra
