#pragma once

#include <array>
#include <optional>
#include <string>

namespace ledgra {

// The colours of zelvor.cfg: frame, text and highlight, foreground then
// background, in the order of the first six members of a window colour set,
// and the reserved seventh line (at most 10 characters).
struct ConfigColors {
  static constexpr size_t kReservedLength = 10;

  std::array<int, 6> values{};
  std::string reserved;

  bool operator==(const ConfigColors&) const = default;
};

// The file beside the running program.
std::string configFilePath();

// Reads the file; nullopt when it is missing or empty. A line among the first
// six whose first item is not a number is run-time error 106; other read
// failures are the run-time error of their cause.
std::optional<ConfigColors> readConfigFile(const std::string& path);

// Creates the file anew with CR LF line ends; the reserved line is cut to 10
// characters. Write failures are run-time errors.
void writeConfigFile(const std::string& path, const ConfigColors& colors);

}  // namespace ledgra
