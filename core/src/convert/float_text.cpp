// Reading a floating-point number from response text, independent of the process locale.
// The common decimal forms go through fast_float when it is available; the hexadecimal
// floating form (and everything, without fast_float) through strtod_l in a private "C"
// locale object, on a NUL-terminated copy so that nothing past the range is read.
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <memory>
#include <new>

#include "convert/chars.h"
#include "convert/internal.h"
#include "kvcore/convert.h"

#if defined(ONDRI_HAVE_FAST_FLOAT)
#include <fast_float/fast_float.h>
#endif

namespace {

using kvconvert::isCSpace;
using kvconvert::isDigitOrPoint;

// White space as the "C" locale's isspace knows it.
locale_t classicLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

// Characters that can occur inside a number as strtod reads it, "nan(chars)" included.
bool canContinueNumber(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
           c == '+' || c == '-' || c == '(' || c == ')' || c == '_';
}

// strtod_l over a NUL-terminated copy of [first, first + length); `consumed` (when given)
// receives the count of characters the number took.
ViReal64 strtodOnTerminatedCopy(const char *first, size_t length, size_t *consumed = nullptr) {
    if (consumed) *consumed = 0;
    locale_t locale = classicLocale();
    if (locale == static_cast<locale_t>(0)) return 0.0;
    char small[128];
    std::unique_ptr<char[]> large;
    char *copy = small;
    if (length >= sizeof small) {
        large.reset(new (std::nothrow) char[length + 1]);
        if (!large) return 0.0;
        copy = large.get();
    }
    std::memcpy(copy, first, length);
    copy[length] = '\0';
    char *end = copy;
    const ViReal64 value = strtod_l(copy, &end, locale);
    if (consumed) *consumed = static_cast<size_t>(end - copy);
    return value;
}

ViReal64 readWithStrtod(const char *first, const char *last) {
    const char *end = first;
    while (end != last && canContinueNumber(*end)) ++end;
    return strtodOnTerminatedCopy(first, static_cast<size_t>(end - first));
}

#if defined(ONDRI_HAVE_FAST_FLOAT)
bool startsWithHexPrefix(const char *p, const char *last) {
    if (p != last && *p == '-') ++p;
    return last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
}

ViReal64 readWithFastFloat(const char *first, const char *last) {
    const char *body = first;
    if (*body == '+') {
        // fast_float takes no plus sign; a second sign after it is no number at all.
        ++body;
        if (body == last || *body == '+' || *body == '-') return 0.0;
    }
    if (startsWithHexPrefix(body, last)) return readWithStrtod(first, last);
    double value = 0.0;
    auto result = fast_float::from_chars(body, last, value);
    return result.ec == std::errc() ? value : 0.0;
}
#endif

bool onlySpaces(const char *p, const char *last) {
    while (p != last && isCSpace(*p)) ++p;
    return p == last;
}

// The number at `first` (its sign already checked to be followed by a digit or a point) and
// where it ends; `read` is false when the text there is no number at all.
struct NumberRead {
    ViReal64 value = 0.0;
    const char *end = nullptr;
    bool read = false;
};

NumberRead readNumberAt(const char *first, const char *last) {
    NumberRead number;
#if defined(ONDRI_HAVE_FAST_FLOAT)
    // fast_float takes no plus sign; one out of range still ends where its digits end.
    auto result = fast_float::from_chars(*first == '+' ? first + 1 : first, last, number.value);
    number.read = result.ec == std::errc() || result.ec == std::errc::result_out_of_range;
    if (result.ec != std::errc()) number.value = 0.0;
    number.end = result.ptr;
#else
    const char *end = first;
    while (end != last && canContinueNumber(*end)) ++end;
    size_t consumed = 0;
    number.value = strtodOnTerminatedCopy(first, static_cast<size_t>(end - first), &consumed);
    number.read = consumed > 0;
    number.end = first + consumed;
#endif
    return number;
}

} // namespace

ViReal64 KvCoreInt_ReadFloatPrefix(const char *first, const char *last) {
    if (first == nullptr) return 0.0;
    while (first != last && isCSpace(*first)) ++first;
    if (first == last) return 0.0;
#if defined(ONDRI_HAVE_FAST_FLOAT)
    return readWithFastFloat(first, last);
#else
    return readWithStrtod(first, last);
#endif
}

ViReal64 KvCoreInt_ReadNrf(const char *first, const char *last, bool *whole) {
    *whole = false;
    if (first == nullptr) return 0.0;
    while (first != last && isCSpace(*first)) ++first;
    const char *body = first != last && (*first == '+' || *first == '-') ? first + 1 : first;
    // A letter after the sign would be an infinity or a not-a-number, and "0x" a hexadecimal
    // form: none of them is <NRf>.
    if (body == last || !isDigitOrPoint(*body)) return 0.0;
    if (last - body > 1 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) return 0.0;
    const NumberRead number = readNumberAt(first, last);
    *whole = number.read && onlySpaces(number.end, last);
    return number.value;
}
