// IEEE 488.2 numeric program data: decimal numbers (NR1/NR2/NR3 with an optional
// exponent) and non-decimal numbers ("#H1F", "#Q17", "#B1010"), and unit suffixes with
// their multipliers.
#pragma once

#include <cstddef>
#include <string_view>

namespace zarnemu {

// Scans a decimal number starting at `pos`; on success `pos` is past it. Returns 0 or
// the SCPI error number (-121, -123, -124).
int scanDecimal(std::string_view text, std::size_t &pos, double &value);

// Scans the digits of a non-decimal number whose "#<radix>" has already been consumed.
int scanNonDecimal(char radix, std::string_view text, std::size_t &pos, double &value);

// The factor that `suffix` (as sent, any case) applies to a value in `unit` ("HZ", "S",
// "DBM", ...). Returns false when the suffix is not a form of that unit.
bool suffixMultiplier(std::string_view suffix, std::string_view unit, double &factor);

} // namespace zarnemu
