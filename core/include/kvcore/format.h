// Value formatting and response parsing: the default attribute read and write callbacks,
// growable command text with value appenders, discrete value/mnemonic maps, trimming and
// unquoting of responses, and searches in lists of expected texts.
#pragma once

#include "kvcore/types.h"

// Size of the fixed response buffer of known-length attribute queries.
#define KV_ATTR_RESPONSE_SIZE 4096

// Default write: expands the record's template (or the override), appends the value in
// SCPI form and sends it. For the string types `value` is the text itself.
KV_NODISCARD ViStatus KvCore_WriteCallback(ViSession io, ViConstString repCapName,
                                           KvAttrProperties *attr, ViConstString commandOverride,
                                           void *value);
// Default read: queries the expanded template and parses the response into the record's
// value buffer.
KV_NODISCARD ViStatus KvCore_ReadCallback(ViSession io, ViConstString repCapName,
                                          KvAttrProperties *attr, ViConstString commandOverride);

// Sends an attribute's query (a "?" is appended when the command has none, then the
// session's pending query suffix) and reads the response. With `unknownLength` off,
// *response must point to a buffer of KV_ATTR_RESPONSE_SIZE bytes; with it on, *response
// receives a malloc'd text that the caller releases with free(). With `trim`, *length is
// the text length, else the byte count read; trimming removes white space at both ends,
// except that a plain unknown-length response only loses its final line feed.
KV_NODISCARD ViStatus KvCoreInt_QueryAttribute(ViSession io, const KvAttrProperties *attr,
                                               ViConstString command, ViBoolean unknownLength,
                                               ViBoolean trim, ViChar **response, ViInt32 *length);

// Serve the drivers' own attribute callbacks as well as the default ones: command
// expansion and sending.

// Expands the override, or else the record's template, into `command`. A record without a
// template (null or empty) has nothing to send: the result is 0 and `command` stays null.
KV_NODISCARD ViStatus KvCoreInt_ExpandAttributeCommand(ViSession io, const KvAttrProperties *attr,
                                                       ViConstString repCapName,
                                                       ViConstString commandOverride,
                                                       KvMallocText &command);
// Sends an attribute's command, with operation-complete synchronisation when the record
// has KV_VAL_WAIT_FOR_OPC.
KV_NODISCARD ViStatus KvCoreInt_WriteAttributeCommand(ViSession io, const KvAttrProperties *attr,
                                                      ViConstString command);

// Appends to a malloc'd text (*text may be null); on a failed growth the old text is
// released and *text set null.
KV_NODISCARD ViStatus KvCore_StrCatDynamicString(ViSession io, ViChar **text,
                                                 ViConstString appended);
// Append prefix, the formatted value and suffix in one growth; prefix and suffix may be
// null. Int32 "%ld", Int64 "%lld", Real64 "%.12lG" ("NAN", "INF", "-INF"), Boolean
// "ON" for 1 and "OFF" for anything else.
KV_NODISCARD ViStatus KvCore_StrCatViInt32(ViSession io, ViChar **text, ViConstString prefix,
                                           ViInt32 value, ViConstString suffix);
KV_NODISCARD ViStatus KvCore_StrCatViInt64(ViSession io, ViChar **text, ViConstString prefix,
                                           ViInt64 value, ViConstString suffix);
KV_NODISCARD ViStatus KvCore_StrCatViReal64(ViSession io, ViChar **text, ViConstString prefix,
                                            ViReal64 value, ViConstString suffix);
KV_NODISCARD ViStatus KvCore_StrCatViBoolean(ViSession io, ViChar **text, ViConstString prefix,
                                             ViBoolean value, ViConstString suffix);

// Serves the drivers' raw I/O exports as well as the core.
// Appends prefix, the text as IEEE 488.2 string data in single quotes (embedded single
// quotes doubled) and suffix in one growth.
KV_NODISCARD ViStatus KvCoreInt_StrCatQuoted(ViSession io, ViChar **text, ViConstString prefix,
                                             ViConstString value, ViConstString suffix);

// Serves the drivers' value texts as well as the core.
// Size of the buffer that KvCoreInt_FormatViReal64 needs.
#define KV_NUMBER_TEXT_SIZE 64
// Formats a ViReal64 as "%.12lG" in the classic locale, "NAN" for any not-a-number.
// Returns the text length.
ViInt32 KvCoreInt_FormatViReal64(ViReal64 value, ViChar text[KV_NUMBER_TEXT_SIZE]);

// The mnemonic of a discrete value (points into the table).
KV_NODISCARD ViStatus KvCoreInt_DiscreteValueToCmd(ViSession io, const KvDiscreteRangeTable *table,
                                                   ViInt32 value, ViConstString *mnemonic);
// The value of a response: exact match first, then the tolerant short/long-form match
// when the session's smartEnumMatching is on. A miss stores -2147483648.
KV_NODISCARD ViStatus KvCoreInt_DiscreteCmdToValue(ViSession io, const KvDiscreteRangeTable *table,
                                                   ViConstString response, ViInt32 *value);
// Tolerant match of SCPI short and long forms; the index of the entry or -1.
ViInt32 KvCoreInt_SmartEnumMatch(ViConstString response, const KvDiscreteRangeTable *table);

// Trims white space at both ends in place and removes enclosing quote layers:
// mode 0 both kinds, 1 single quotes, 2 double quotes, 3 or more (or negative) trimming
// only. Returns the resulting length.
ViInt32 KvCore_TrimAndUnquote(ViChar *text, ViInt32 mode);

// Index of the first text of a null-terminated array equal to `text`, or -1.
ViInt32 KvCore_FindStringInArray(const ViConstString *array, ViConstString text);
// The same for instrument responses, recording a failure: an empty array gives index 0
// and VI_ERROR_INV_PARAMETER, a miss index -1 and VI_ERROR_INV_RESPONSE.
KV_NODISCARD ViStatus KvCore_FindPatternIndex(ViSession io, const ViConstString *array,
                                              ViConstString text, ViInt32 *index);

// Write with the value between a prefix and a suffix (in place of the separating space);
// texts are sent as they are, without quotes.
KV_NODISCARD ViStatus KvCore_SpecialCallback_SurroundParamWrite(ViSession io,
                                                                ViConstString repCapName,
                                                                KvAttrProperties *attr,
                                                                ViConstString prefix, void *value,
                                                                ViConstString suffix);
// Read callback for "#H..." style pattern responses: the radix mark is dropped and the
// text up to the first comma stored.
KV_NODISCARD ViStatus KvCore_SpecialCallback_BinOrHexPatternRead(ViSession io,
                                                                 ViConstString repCapName,
                                                                 KvAttrProperties *attr);
