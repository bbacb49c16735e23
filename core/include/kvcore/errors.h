// Error information store, status descriptions, elaborations and parameter validators.
#pragma once

#include <cstddef>

#include "kvcore/types.h"

// One entry of a driver's status table; the table ends with an entry whose text is null.
struct KvStatusTableEntry {
    ViStatus status;
    const char *text;
};

// The describing function of KvCore_GetErrorDescription (a driver's error_message).
typedef ViStatus (*KvDescribeStatusPtr)(ViSession io, ViStatus status, ViChar message[]);

// The operations that record, clear or read the error information, and the elaborators,
// carry no KV_NODISCARD: they are called for what they store, and the status they return
// only echoes what the caller already holds.
ViStatus KvCore_SetErrorInfo(ViSession io, ViBoolean overwrite, ViStatus primary,
                             ViStatus secondary, ViConstString elaboration);
ViStatus KvCore_ClearErrorInfo(ViSession io);
ViStatus KvCore_GetErrorInfo(ViSession io, ViStatus *primary, ViStatus *secondary,
                             ViChar elaboration[]);
KV_NODISCARD ViStatus KvCore_StatusDescription(ViStatus status, ViInt32 bufferSize,
                                               ViChar buffer[]);
KV_NODISCARD ViStatus KvCore_ErrorMessage(ViSession io, ViStatus status, ViChar buffer[],
                                          ViInt32 bufferSize,
                                          const KvStatusTableEntry *driverTable);
KV_NODISCARD ViStatus KvCore_GetErrorDescription(ViSession io, KvDescribeStatusPtr describe,
                                                 ViStatus *primary, ViInt32 bufferSize,
                                                 ViChar buffer[]);
KV_NODISCARD ViStatus KvCore_ParamErrorCode(ViInt32 parameterNumber);
ViStatus KvCore_ElaborateParamError(ViSession io, ViStatus status, ViStatus parameterCode,
                                    ViConstString parameterName);
ViStatus KvCore_ElaborateAttributeError(ViSession io, const KvAttrProperties *attr,
                                        ViBoolean overwrite, ViStatus primary, ViStatus secondary,
                                        ViConstString text);

// Serve the drivers (their result readers, raw I/O and utility exports) as well as the
// core: formatted recording, the session-less error set and bounded copies.

// printf-style recording: formats into `size` bytes (cut, never overflowed) and records
// with KvCore_SetErrorInfo. The format is always a literal of the core.
ViStatus KvCoreInt_RecordError(ViSession io, ViBoolean overwrite, ViStatus primary,
                               ViStatus secondary, size_t size, const char *format, ...)
    __attribute__((format(printf, 6, 7)));

// The session-less error set, for tests and the drivers' VI_NULL queries.
void KvCoreInt_GetSessionlessError(ViStatus *primary, ViStatus *secondary,
                                   const char **elaboration);

// Copies a text into a caller buffer of `bufferSize` bytes, cut to bufferSize - 1
// characters and always terminated; does nothing for a null buffer or a size of 0 or less.
// A null text copies as the empty text. Returns the length of the whole text.
size_t KvCoreInt_CopyCut(ViChar buffer[], ViInt32 bufferSize, const char *text);

// Parameter validators: 0 when the value is acceptable, else KV_ERROR_INVALID_PARAMETER,
// recorded with its message. Only the null checks run while "Range Check" is off.
KV_NODISCARD ViStatus InvalidNullPointer(ViSession io, const void *pointer);
KV_NODISCARD ViStatus InvalidStringLength(ViSession io, ViConstString text, ViInt32 minLength,
                                          ViInt32 maxLength);
KV_NODISCARD ViStatus InvalidViInt32Range(ViSession io, ViInt32 value, ViInt32 minimum,
                                          ViInt32 maximum);
KV_NODISCARD ViStatus InvalidViInt32RangeMin(ViSession io, ViInt32 value, ViInt32 minimum);
KV_NODISCARD ViStatus InvalidViInt32Value(ViSession io, ViInt32 value);
KV_NODISCARD ViStatus InvalidViUInt32Range(ViSession io, ViUInt32 value, ViUInt32 minimum,
                                           ViUInt32 maximum);
KV_NODISCARD ViStatus InvalidViReal64Range(ViSession io, ViReal64 value, ViReal64 minimum,
                                           ViReal64 maximum);
KV_NODISCARD ViStatus InvalidViInt32ArrayRange(ViSession io, const ViInt32 array[], ViInt32 count,
                                               ViInt32 minimum, ViInt32 maximum);
