// The instrument's special response words: number words (not-a-number, infinities,
// overflow, underflow) and boolean words. Matches are exact and case-sensitive over the
// whole text.
#pragma once

#include <string_view>

namespace kvconvert {

enum class NumberWord { None, NotANumber, PlusInfinity, MinusInfinity, Overflow, Underflow };
enum class BooleanWord { None, True, False };

NumberWord classifyNumberWord(std::string_view text);
BooleanWord classifyBooleanWord(std::string_view text);

} // namespace kvconvert
