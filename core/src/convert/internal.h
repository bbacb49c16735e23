// The conversions' own parsers and the widening of single floats. Private to the core.
#pragma once

#include <cstddef>

#include "kvcore/convert.h"

// The boolean and Int64 parsers over the characters [first, last), as their public
// siblings KvCoreInt_ParseViInt32 and KvCoreInt_ParseViReal64.
ViBoolean KvCoreInt_ParseViBoolean(const char *first, const char *last);
ViInt64 KvCoreInt_ParseViInt64(const char *first, const char *last);

// Reads the longest prefix of [first, last) that forms a floating-point number in the
// classic "C" locale: leading white space skipped, decimal with optional sign, point and
// exponent, hexadecimal floating form, INF, INFINITY or NAN in any letter case. Text
// without such a prefix gives 0.
ViReal64 KvCoreInt_ReadFloatPrefix(const char *first, const char *last);

// Reads [first, last) as one number in <NRf> form (optional sign, digits with an optional
// point, or a point and digits, then an optional exponent), white space around it allowed.
// `whole` tells whether the text is exactly that; the value is then the one
// KvCoreInt_ReadFloatPrefix gives.
ViReal64 KvCoreInt_ReadNrf(const char *first, const char *last, bool *whole);

// Widens `count` single floats (4 bytes each, unaligned, most significant byte first when
// `swapped`) into `values`, vectorised where the processor allows. With `pastCaches` the
// values are written with non-temporal stores, for arrays too large to stay in the caches.
void KvCoreInt_WidenSingles(const ViByte *singles, size_t count, ViReal64 values[],
                            ViBoolean swapped, ViBoolean pastCaches);
