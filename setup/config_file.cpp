/*
 * Reads and writes a small colour file of six number lines and a seventh line kept as text.
 * Reading gives no value for a path that is missing, empty or a directory, so the caller can keep
 * its own colours, but throws when one of the six numbers cannot be had. Writing replaces the
 * whole file.
 */
#include "setup/config_file.h"

#include <sys/stat.h>

#include <cctype>
#include <charconv>
#include <climits>

#include "platform/program_path.h"
#include "platform/runtime_error.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"

namespace ledgra {
namespace {

// The first number of a line: leading blanks and tabs, an optional sign and
// decimal digits; what follows it is skipped.
std::optional<int> firstNumber(const std::string& line) {
  size_t pos = line.find_first_not_of(" \t");
  if (pos == std::string::npos) return std::nullopt;
  // std::from_chars takes a leading minus but no plus, so a plus is stepped over here.
  if (line[pos] == '+') ++pos;
  int value = 0;
  const char* begin = line.data() + pos;
  const char* end = line.data() + line.size();
  const auto [stop, error] = std::from_chars(begin, end, value);
  // Values have to fit a 16-bit short: 40000 gives nullopt just as "blue" does.
  if (error != std::errc() || value < SHRT_MIN || value > SHRT_MAX) return std::nullopt;
  if (stop < end && std::isdigit(static_cast<unsigned char>(*stop))) return std::nullopt;
  return value;
}

bool isPresentFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

}  // namespace

std::string configFilePath() { return programDirectory() + "zelvor.cfg"; }

std::optional<ConfigColors> readConfigFile(const std::string& path) {
  if (!isPresentFile(path)) return std::nullopt;
  TextReader reader = openTextInput(path);
  if (reader.atEnd()) return std::nullopt;
  ConfigColors colors;
  std::string line;
  for (int& value : colors.values) {
    // A file that ends before its sixth line fails with the same error as a line without a number.
    reader.readLine(line);
    const auto number = firstNumber(line);
    if (!number) throw RuntimeError(kInvalidNumericFormat, "invalid numeric format: " + path);
    value = *number;
  }
  if (reader.readLine(line)) colors.reserved = line.substr(0, ConfigColors::kReservedLength);
  return colors;
}

void writeConfigFile(const std::string& path, const ConfigColors& colors) {
  TextWriter writer = createTextOutput(path);
  for (const int value : colors.values) writer.writeLine(std::to_string(value));
  writer.writeLine(colors.reserved.substr(0, ConfigColors::kReservedLength));
  // Closed explicitly because the destructor would drop a write error silently.
  writer.close();
}

}  // namespace ledgra
