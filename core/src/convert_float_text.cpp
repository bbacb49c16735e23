// Reading a floating-point number from response text, independent of the process locale.
// The common decimal forms go through fast_float when it is available; the hexadecimal
// floating form (and everything, without fast_float) through strtod_l in a private "C"
// locale object.
#include <clocale>
#include <cstdlib>
#include <locale.h>

#include "kvcore/convert.h"

#if defined(ONDRI_HAVE_FAST_FLOAT)
#include <fast_float/fast_float.h>
#endif

namespace {

// White space as the "C" locale's isspace knows it.
bool isCSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

locale_t classicLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

// strtod stops at the first character that cannot continue a number, so it never reads
// past a comma or NUL at `last`, which the caller guarantees.
ViReal64 readWithStrtod(const char *first) {
    locale_t locale = classicLocale();
    if (locale == static_cast<locale_t>(0)) return 0.0;
    return strtod_l(first, nullptr, locale);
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
    if (startsWithHexPrefix(body, last)) return readWithStrtod(first);
    double value = 0.0;
    auto result = fast_float::from_chars(body, last, value);
    return result.ec == std::errc() ? value : 0.0;
}
#endif

} // namespace

ViReal64 KvCoreInt_ReadFloatPrefix(const char *first, const char *last) {
    if (first == nullptr) return 0.0;
    while (first != last && isCSpace(*first)) ++first;
    if (first == last) return 0.0;
#if defined(ONDRI_HAVE_FAST_FLOAT)
    return readWithFastFloat(first, last);
#else
    return readWithStrtod(first);
#endif
}
