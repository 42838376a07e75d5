#pragma once

#include <cstdint>
#include <string>

namespace ledgra {

// Decimal texts of signed numbers, without leading blanks.
std::string intToText(int16_t n);
std::string longToText(int32_t n);

}  // namespace ledgra
