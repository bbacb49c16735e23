// Character classes of response text, as the classic "C" locale knows them, independent
// of the process locale.
#pragma once

namespace kvconvert {

inline bool isCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

inline bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

inline bool isDigitOrPoint(char c) { return isDecimalDigit(c) || c == '.'; }

} // namespace kvconvert
