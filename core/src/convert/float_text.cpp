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

ViReal64 strtodOnTerminatedCopy(const char *first, size_t length) {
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
    return strtod_l(copy, nullptr, locale);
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
