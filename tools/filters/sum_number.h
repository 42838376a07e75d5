#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ledgra {

// The field text of an integer sum as a number: blanks at its end come
// off, blanks at its start are skipped, and the rest must be a sign and
// decimal digits or "$" and hexadecimal digits whose value fits 32 bits.
std::optional<int32_t> readSumInteger(std::string_view text);

// The field text of a real sum as a number: blanks at both ends as above,
// then an optional sign, digits with an optional decimal point and
// fraction (at least one digit in all; "5." and ".5" are numbers, "." is
// not), and an optional exponent of E or e, an optional sign and digits.
// A magnitude beyond what a 6-byte real holds (about 1.7e38) is no number.
std::optional<double> readSumReal(std::string_view text);

// The same for a field text as ledgers write numbers, read by readDecimal
// with thousands separators: "1,234", "100-", " -12 "; an integer sum takes
// no decimal point. Texts that are no such number are read as above, so
// "$1F" and "1.5E3" still count.
std::optional<int32_t> readLedgerInteger(std::string_view text);
std::optional<double> readLedgerReal(std::string_view text);

}  // namespace ledgra
