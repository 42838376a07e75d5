#include "tools/frame/fixed_text.h"

#include <charconv>
#include <string_view>

#include "tools/frame/tool_settings.h"

namespace ledgra {

void appendFixed(std::string& out, double value, int decimals) {
  // Room for the largest double written in full with the most decimals.
  char buffer[320 + kMostDecimals];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string_view text(buffer, static_cast<size_t>(written.ptr - buffer));
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string_view::npos) text.remove_prefix(1);
  out.append(text);
}

}  // namespace ledgra
