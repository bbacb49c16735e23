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

KV_NODISCARD ViStatus Convert_BinData_To_ScalarFloat(ViSession io, ViInt32 format, ViByte *data,
                                                     ViInt32 byteCount, ViReal64 *value);
KV_NODISCARD ViStatus Convert_BinData_To_ScalarInteger(ViSession io, ViInt32 format, ViByte *data,
                                                       ViInt32 byteCount, ViInt32 *value);
KV_NODISCARD ViStatus Convert_BinOrAsciiData_To_ScalarFloat(ViSession io, ViByte *response,
                                                            ViInt32 byteCount, ViReal64 *value);
KV_NODISCARD ViStatus Convert_BinOrAsciiData_To_ScalarInteger(ViSession io, ViByte *response,
                                                              ViInt32 byteCount, ViInt32 *value);

// Binary format codes of the session's binFloatFormat and binIntegerFormat.
#define KV_BIN_FLOAT_SINGLE 0
#define KV_BIN_FLOAT_SINGLE_SWAPPED 1
#define KV_BIN_FLOAT_DOUBLE 2
#define KV_BIN_FLOAT_DOUBLE_SWAPPED 3
#define KV_BIN_INT32 0
#define KV_BIN_INT32_SWAPPED 1
#define KV_BIN_INT16 2
#define KV_BIN_INT16_SWAPPED 3

// Comma-separated text to a newly allocated array (malloc; the caller frees it with
// free()). An empty text gives a count of 0 and one element holding 0.
KV_NODISCARD ViStatus Kv_ConvertCsvStringToViReal64Array(ViSession io, ViConstString text,
                                                         ViReal64 **array, ViInt32 *count);
KV_NODISCARD ViStatus KvCore_Convert_String_To_ViInt32Array(ViSession io, ViConstString text,
                                                            ViInt32 **array, ViInt32 *count);
KV_NODISCARD ViStatus KvCore_Convert_String_To_ViBooleanArray(ViSession io, ViConstString text,
                                                              ViBoolean **array, ViInt32 *count);

// Arrays to a newly allocated text (malloc; free()), behind an optional prefix.
KV_NODISCARD ViStatus KvCore_Convert_ViBooleanArray_To_String(ViSession io, const ViBoolean array[],
                                                              ViInt32 count, ViConstString prefix,
                                                              ViChar **text);
KV_NODISCARD ViStatus KvCore_Convert_ViInt32array_To_String(
    ViSession io, ViInt32 count, const ViInt32 array1[], const ViInt32 array2[],
    const ViInt32 array3[], const ViInt32 array4[], const ViInt32 array5[], const ViInt32 array6[],
    ViConstString prefix, ViChar **text);

// Single floats of a block (4 bytes each, most significant byte first when `swapped`) to
// a newly allocated ViReal64 array (malloc; free()). Trailing bytes short of a value are
// ignored.
KV_NODISCARD ViStatus KvCore_ConvertBlockToViReal64Array(ViSession io, const ViByte *block,
                                                         ViInt32 byteCount, ViReal64 **array,
                                                         ViInt32 *count, ViBoolean swapped);

// Copies min(destinationLength, sourceLength) values; returns sourceLength when the
// destination was too short, else 0.
ViInt32 KvCore_CopyViReal64Array(ViReal64 destination[], ViInt32 destinationLength,
                                 const ViReal64 source[], ViInt32 sourceLength);

// Sends `command` and reads an array response: comma-separated text or a binary block in
// the session's binFloatFormat (binIntegerFormat), optionally behind a text header read up
// to `headerStop` (at most headerLength bytes into `header`, the stop character replaced by
// the terminator). With an OPC timeout the query is synchronised with operation complete
// and followed by the status check. The array is allocated with malloc; free() releases it.
// In simulation the array holds one 0.
KV_NODISCARD ViStatus QueryFloatArray(ViSession io, ViConstString command, ViInt32 headerLength,
                                      ViChar headerStop, ViChar header[], const ViInt32 *opcTimeout,
                                      ViReal64 **array, ViInt32 *count);
KV_NODISCARD ViStatus QueryIntegerArray(ViSession io, ViConstString command, ViInt32 headerLength,
                                        ViChar headerStop, ViChar header[],
                                        const ViInt32 *opcTimeout, ViInt32 **array, ViInt32 *count);

// Serve the drivers' result readers as well as the core: the Int32 and Real64 parsers over
// the characters [first, last), which need not end in a NUL; nothing at or past `last` is
// read. Used for comma-separated pieces and counted responses.
ViInt32 KvCoreInt_ParseViInt32(const char *first, const char *last);
ViReal64 KvCoreInt_ParseViReal64(const char *first, const char *last);
// Their strict forms, for replies whose fields must be numbers: [first, last) must be
// exactly one number in <NRf> form (optional sign, digits with an optional point or a point
// and digits, optional exponent) with optional white space around it, or one of the number
// words the parsers above know; the integer form takes the #H, #Q, #O and #B radix forms
// too. Any other text gives VI_FALSE and leaves *value as it was; an accepted text gives
// the value the parser above gives.
ViBoolean KvCoreInt_ParseStrictViInt32(const char *first, const char *last, ViInt32 *value);
ViBoolean KvCoreInt_ParseStrictViReal64(const char *first, const char *last, ViReal64 *value);
// The quick road of the strict parser over comma-separated fields, for the drivers' result
// readers: reads the leading fields of [first, last) that are plain decimal numbers (a digit
// or a point first, or a minus and then one; nothing but the number up to the comma that
// ends the field or up to `last`) into `values`, at most `capacity` of them, each with the
// value KvCoreInt_ParseStrictViReal64 gives it. Reading stops before the first field of
// another form (white space, a plus sign, a number word, a radix form, text), which is left
// to the strict parser, and its element of `values` is not written. Returns the count read;
// when it is above 0, `*next` receives the end of the last field read: its comma, or `last`.
// Reads nothing where the core was built without its fast decimal parser.
ViInt32 KvCoreInt_ReadPlainDecimalFields(const char *first, const char *last, ViReal64 values[],
                                         ViInt32 capacity, const char **next);
