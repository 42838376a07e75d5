/*
 * Formats integers with std::to_string; negative ones get a leading minus.
 */
#include "wind/number_text.h"

namespace ledgra {

std::string intToText(int16_t n) { return std::to_string(n); }

std::string longToText(int32_t n) { return std::to_string(n); }

}  // namespace ledgra
