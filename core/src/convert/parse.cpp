// Parsers of single response words and numbers: booleans, ViInt32, ViInt64 and ViReal64,
// with the instrument's number words and the IEEE 488.2 radix forms #H, #Q, #O and #B.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "convert/chars.h"
#include "convert/internal.h"
#include "convert/words.h"
#include "kvcore/convert.h"

using kvconvert::BooleanWord;
using kvconvert::NumberWord;

namespace {

using kvconvert::isCSpace;
using kvconvert::isDecimalDigit;

constexpr ViReal64 notANumberValue = 9.91e37;
constexpr ViReal64 overflowValue = 1e299;

std::string_view viewOf(const char *first, const char *last) {
    return first ? std::string_view(first, static_cast<size_t>(last - first)) : std::string_view();
}

const char *endOf(ViConstString text) { return text ? text + std::strlen(text) : nullptr; }

// Value of `c` as a digit of `radix` (2, 8 or 16), or -1.
int digitValue(char c, unsigned radix) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    return value >= 0 && static_cast<unsigned>(value) < radix ? value : -1;
}

// An unsigned number of `bits` width in `radix`; a number too large for the width
// saturates to all ones. Binary digits may be separated by spaces. `end` receives where the
// digits end.
uint64_t readRadixDigits(const char *p, const char *last, unsigned radix, unsigned bits,
                         const char **end) {
    const uint64_t maximum = bits >= 64 ? UINT64_MAX : (uint64_t{1} << bits) - 1;
    const bool skipSpaces = radix == 2;
    uint64_t value = 0;
    bool saturated = false;
    for (; p != last; ++p) {
        if (skipSpaces && *p == ' ') continue;
        int digit = digitValue(*p, radix);
        if (digit < 0) break;
        if (value > (maximum - static_cast<uint64_t>(digit)) / radix)
            saturated = true;
        else
            value = value * radix + static_cast<uint64_t>(digit);
    }
    *end = p;
    return saturated ? maximum : value;
}

// The radix of an IEEE 488.2 non-decimal form "#H", "#Q", "#O" or "#B", else 0.
unsigned radixOf(std::string_view text) {
    if (text.size() < 2 || text[0] != '#') return 0;
    switch (text[1]) {
    case 'H':
        return 16;
    case 'Q':
    case 'O':
        return 8;
    case 'B':
        return 2;
    default:
        return 0;
    }
}

bool onlySpaces(const char *p, const char *last) {
    while (p != last && isCSpace(*p)) ++p;
    return p == last;
}

// `whole`: the text is a known radix form with at least one digit and nothing after its
// digits but white space.
uint64_t readRadixForm(std::string_view text, unsigned bits, bool *whole) {
    *whole = false;
    unsigned radix = radixOf(text);
    if (radix == 0) return 0;
    const char *digits = text.data() + 2;
    const char *last = text.data() + text.size();
    const char *end = digits;
    const uint64_t value = readRadixDigits(digits, last, radix, bits, &end);
    *whole = end != digits && digitValue(*digits, radix) >= 0 && onlySpaces(end, last);
    return value;
}

// A decimal number read for an integer result. A plain decimal (sign, digits, optional
// fraction, no exponent) is truncated exactly from its digits, so that large ViInt64
// values keep every digit; any other form is read as a floating-point number.
struct DecimalReading {
    bool whole = false;    // strict reading: the text is exactly one <NRf> number
    bool exact = false;    // integerPart/negative hold the truncated value
    bool tooLarge = false; // the integer part exceeds 64 bits
    bool negative = false;
    uint64_t integerPart = 0;
    double floating = 0.0; // when !exact
};

bool hasExponentAt(const char *p, const char *last) {
    if (p == last || (*p != 'e' && *p != 'E')) return false;
    ++p;
    if (p != last && (*p == '+' || *p == '-')) ++p;
    return p != last && isDecimalDigit(*p);
}

// With `strict`, `whole` tells whether the text is one <NRf> number and nothing else; a
// strict reading of a form other than <NRf> reads nothing.
DecimalReading readDecimalForInteger(const char *first, const char *last, bool strict) {
    DecimalReading reading;
    const char *p = first;
    while (p != last && isCSpace(*p)) ++p;
    if (p != last && (*p == '+' || *p == '-')) reading.negative = *p++ == '-';
    const char *digits = p;
    while (p != last && isDecimalDigit(*p)) {
        unsigned digit = static_cast<unsigned>(*p - '0');
        if (reading.integerPart > (UINT64_MAX - digit) / 10)
            reading.tooLarge = true;
        else
            reading.integerPart = reading.integerPart * 10 + digit;
        ++p;
    }
    bool integerDigits = p != digits;
    bool fractionDigits = false;
    bool hexPrefix = p - digits == 1 && *digits == '0' && p != last && (*p == 'x' || *p == 'X');
    if (p != last && *p == '.') {
        ++p;
        while (p != last && isDecimalDigit(*p)) {
            fractionDigits = true;
            ++p;
        }
    }
    if ((integerDigits || fractionDigits) && !hexPrefix && !hasExponentAt(p, last)) {
        reading.exact = true;
        reading.whole = onlySpaces(p, last);
        return reading;
    }
    if (!strict)
        reading.floating = KvCoreInt_ReadFloatPrefix(first, last);
    else if (!hexPrefix)
        reading.floating = KvCoreInt_ReadNrf(first, last, &reading.whole);
    return reading;
}

// Truncation toward zero into [minimum, maximum]; out of range, infinity and
// not-a-number give the minimum.
template <typename Int> Int truncateToInteger(const DecimalReading &reading) {
    constexpr Int minimum = std::numeric_limits<Int>::min();
    constexpr Int maximum = std::numeric_limits<Int>::max();
    if (!reading.exact) {
        // Both bounds are exact powers of two in double.
        constexpr double lower = static_cast<double>(minimum);
        constexpr double upperExclusive = -lower;
        double v = std::trunc(reading.floating);
        if (!(v >= lower && v < upperExclusive)) return minimum;
        return static_cast<Int>(v);
    }
    if (reading.tooLarge) return minimum;
    const uint64_t magnitudeOfMinimum = static_cast<uint64_t>(maximum) + 1;
    if (reading.negative) {
        if (reading.integerPart >= magnitudeOfMinimum) {
            // Only exactly the magnitude of the minimum fits; anything beyond is out of range.
            return minimum;
        }
        return static_cast<Int>(-static_cast<int64_t>(reading.integerPart));
    }
    if (reading.integerPart > static_cast<uint64_t>(maximum)) return minimum;
    return static_cast<Int>(reading.integerPart);
}

template <typename Int> Int valueOfNumberWord(NumberWord word) {
    constexpr Int minimum = std::numeric_limits<Int>::min();
    constexpr Int maximum = std::numeric_limits<Int>::max();
    switch (word) {
    case NumberWord::NotANumber:
    case NumberWord::MinusInfinity:
        return minimum;
    case NumberWord::PlusInfinity:
        return maximum;
    case NumberWord::Overflow:
        return maximum - 1;
    case NumberWord::Underflow:
        return minimum + 1;
    case NumberWord::None:
        break;
    }
    return 0;
}

// The integer of a text. With `strict`, `whole` tells whether the text is exactly one
// number word, radix form or <NRf> number.
template <typename Int>
Int parseInteger(const char *first, const char *last, bool strict, bool *whole) {
    *whole = false;
    std::string_view text = viewOf(first, last);
    if (text.empty()) return 0;
    NumberWord word = kvconvert::classifyNumberWord(text);
    if (word != NumberWord::None) {
        *whole = true;
        return valueOfNumberWord<Int>(word);
    }
    if (text[0] == '#') {
        using Unsigned = std::make_unsigned_t<Int>;
        const uint64_t digits = readRadixForm(text, sizeof(Int) * 8, whole);
        return static_cast<Int>(static_cast<Unsigned>(digits));
    }
    const DecimalReading reading = readDecimalForInteger(first, last, strict);
    *whole = reading.whole;
    return truncateToInteger<Int>(reading);
}

// strtol-style reading: white space, optional sign, decimal digits; true when > 0.
bool decimalIntegerIsPositive(const char *p, const char *last) {
    while (p != last && isCSpace(*p)) ++p;
    bool negative = false;
    if (p != last && (*p == '+' || *p == '-')) negative = *p++ == '-';
    bool nonZero = false;
    for (; p != last && isDecimalDigit(*p); ++p)
        if (*p != '0') nonZero = true;
    return nonZero && !negative;
}

} // namespace

ViBoolean KvCoreInt_ParseViBoolean(const char *first, const char *last) {
    switch (kvconvert::classifyBooleanWord(viewOf(first, last))) {
    case BooleanWord::True:
        return VI_TRUE;
    case BooleanWord::False:
        return VI_FALSE;
    case BooleanWord::None:
        break;
    }
    if (first == nullptr) return VI_FALSE;
    return decimalIntegerIsPositive(first, last) ? VI_TRUE : VI_FALSE;
}

ViInt32 KvCoreInt_ParseViInt32(const char *first, const char *last) {
    bool whole = false;
    return parseInteger<ViInt32>(first, last, false, &whole);
}

ViInt64 KvCoreInt_ParseViInt64(const char *first, const char *last) {
    bool whole = false;
    return parseInteger<ViInt64>(first, last, false, &whole);
}

ViReal64 KvCoreInt_ParseViReal64(const char *first, const char *last) {
    switch (kvconvert::classifyNumberWord(viewOf(first, last))) {
    case NumberWord::NotANumber:
        return notANumberValue;
    case NumberWord::Overflow:
        return overflowValue;
    case NumberWord::Underflow:
        return -overflowValue;
    case NumberWord::MinusInfinity:
        return -std::numeric_limits<ViReal64>::infinity();
    case NumberWord::PlusInfinity:
        return std::numeric_limits<ViReal64>::infinity();
    case NumberWord::None:
        break;
    }
    return KvCoreInt_ReadFloatPrefix(first, last);
}

ViBoolean KvCoreInt_ParseStrictViInt32(const char *first, const char *last, ViInt32 *value) {
    bool whole = false;
    const ViInt32 parsed = parseInteger<ViInt32>(first, last, true, &whole);
    if (whole) *value = parsed;
    return whole ? VI_TRUE : VI_FALSE;
}

ViBoolean KvCoreInt_ParseStrictViReal64(const char *first, const char *last, ViReal64 *value) {
    // A number word is rare among the values; its value is the lenient parser's.
    if (kvconvert::classifyNumberWord(viewOf(first, last)) != NumberWord::None) {
        *value = KvCoreInt_ParseViReal64(first, last);
        return VI_TRUE;
    }
    bool whole = false;
    const ViReal64 parsed = KvCoreInt_ReadNrf(first, last, &whole);
    if (whole) *value = parsed;
    return whole ? VI_TRUE : VI_FALSE;
}

ViBoolean KvCore_ParseViBoolean(ViConstString text) {
    return KvCoreInt_ParseViBoolean(text, endOf(text));
}

ViInt32 KvCore_ParseViInt32(ViConstString text) {
    return KvCoreInt_ParseViInt32(text, endOf(text));
}

ViInt64 KvCore_ParseViInt64(ViConstString text) {
    return KvCoreInt_ParseViInt64(text, endOf(text));
}

ViReal64 KvCore_ParseViReal64(ViConstString text) {
    return KvCoreInt_ParseViReal64(text, endOf(text));
}

ViInt64 KvCore_ParseBinaryDigits(ViConstString text) {
    if (text == nullptr) return 0;
    const char *end = nullptr;
    return static_cast<ViInt64>(readRadixDigits(text, endOf(text), 2, 64, &end));
}
