// Text and binary conversions of instrument responses.
#pragma once

#include <cstddef>

#include "kvcore/types.h"

// Response-word and number parsers. A null text reads like the empty text.
ViBoolean KvCore_ParseViBoolean(ViConstString text);
ViInt32 KvCore_ParseViInt32(ViConstString text);
ViInt64 KvCore_ParseViInt64(ViConstString text);
ViReal64 KvCore_ParseViReal64(ViConstString text);
// Binary digits: spaces are skipped, the first other character that is not 0 or 1 ends
// the number. More than 64 significant digits saturate to all ones.
ViInt64 KvCore_ParseBinaryDigits(ViConstString text);

ViStatus Convert_BinData_To_ScalarFloat(ViSession io, ViInt32 format, ViByte *data,
                                        ViInt32 byteCount, ViReal64 *value);
ViStatus Convert_BinData_To_ScalarInteger(ViSession io, ViInt32 format, ViByte *data,
                                          ViInt32 byteCount, ViInt32 *value);
ViStatus Convert_BinOrAsciiData_To_ScalarFloat(ViSession io, ViByte *response,
                                               ViInt32 byteCount, ViReal64 *value);
ViStatus Convert_BinOrAsciiData_To_ScalarInteger(ViSession io, ViByte *response,
                                                 ViInt32 byteCount, ViInt32 *value);

// The same parsers over the characters [first, last), which need not end in a NUL, but
// the character at `last` (if any) must not be able to continue a number: a NUL, a comma
// or the end of readable memory the caller owns is fine. Used for comma-separated pieces.
ViBoolean KvCoreInt_ParseViBoolean(const char *first, const char *last);
ViInt32 KvCoreInt_ParseViInt32(const char *first, const char *last);
ViInt64 KvCoreInt_ParseViInt64(const char *first, const char *last);
ViReal64 KvCoreInt_ParseViReal64(const char *first, const char *last);

// Reads the longest prefix of [first, last) that forms a floating-point number in the
// classic "C" locale: leading white space skipped, decimal with optional sign, point and
// exponent, hexadecimal floating form, INF, INFINITY or NAN in any letter case. Text
// without such a prefix gives 0. Same precondition on `last` as above.
ViReal64 KvCoreInt_ReadFloatPrefix(const char *first, const char *last);
