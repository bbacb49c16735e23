// The quick road of comma-separated reading, inline so that it joins the loop over the
// pieces. Everything it declines goes to the full parser, which gives the same value for
// everything it accepts.
#pragma once

#include "convert/chars.h"
#include "kvcore/types.h"

#if defined(ONDRI_HAVE_FAST_FLOAT)
#include <fast_float/fast_float.h>
#endif

namespace kvconvert {

// When [first, last) begins with a plain decimal number (digit or point first, or a minus
// and then one) that ends at `last` or at a comma, stores its value and returns where it
// ends; otherwise returns null. Such a start is neither a number word, white space nor a
// plus sign, and a hexadecimal prefix stops fast_float at its "x", which declines it.
inline const char *readPlainDecimal(const char *first, const char *last, ViReal64 *value) {
#if defined(ONDRI_HAVE_FAST_FLOAT)
    if (first == last) return nullptr;
    bool plain =
        isDigitOrPoint(*first) || (*first == '-' && last - first > 1 && isDigitOrPoint(first[1]));
    if (!plain) return nullptr;
    auto result = fast_float::from_chars(first, last, *value);
    if (result.ec != std::errc() || (result.ptr != last && *result.ptr != ',')) return nullptr;
    return result.ptr;
#else
    (void)first;
    (void)last;
    (void)value;
    return nullptr;
#endif
}

} // namespace kvconvert
