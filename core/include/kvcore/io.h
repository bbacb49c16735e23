// Instrument I/O: the only road between the core and VISA for text messages.
#pragma once

#include "kvcore/types.h"

KV_NODISCARD ViStatus KvCore_Write(ViSession io, ViConstString command);
KV_NODISCARD ViStatus KvCoreInt_Read(ViSession io, ViBoolean lineCompletion, ViInt32 count,
                                     ViChar buffer[], ViInt32 *readCount);
KV_NODISCARD ViStatus KvCore_Query(ViSession io, ViConstString command, ViBoolean trim,
                                   ViInt32 bufferSize, ViChar buffer[], ViInt32 *length);
// The new buffer is allocated with malloc; the caller releases it with free().
KV_NODISCARD ViStatus KvCore_ReadViStringUnknownLength(ViSession io, ViBoolean lineCompletion,
                                                       ViChar **buffer, ViInt32 *length);
// Copies the response (without its final line feed) into the caller's buffer, cut to fit;
// returns the needed size (text length + 1) when it was cut.
KV_NODISCARD ViStatus KvCore_QueryViStringUnknownLength(ViSession io, ViConstString command,
                                                        ViInt32 bufferSize, ViChar buffer[],
                                                        ViInt32 *length);
// `buffer` holds `count` bytes; the stop character is kept, the rest zero-filled.
KV_NODISCARD ViStatus KvCore_ReadUpToCharacter(ViSession io, ViChar stopCharacter, ViInt32 count,
                                               ViChar buffer[], ViInt32 *readCount);
KV_NODISCARD ViStatus FlushJunkData(ViSession io, ViBoolean unlimited);
KV_NODISCARD ViStatus KvCore_QueryViBoolean(ViSession io, ViConstString command, ViBoolean *value);
KV_NODISCARD ViStatus KvCore_QueryViInt32(ViSession io, ViConstString command, ViInt32 *value);
KV_NODISCARD ViStatus KvCore_QueryViReal64(ViSession io, ViConstString command, ViReal64 *value);
// The response goes to `buffer` (4096 bytes, or 64 for the short form) or is dropped when
// it is null.
KV_NODISCARD ViStatus KvCore_QueryDiscard(ViSession io, ViConstString command, ViChar buffer[]);
KV_NODISCARD ViStatus KvCore_QueryShortDiscard(ViSession io, ViConstString command,
                                               ViChar buffer[]);
KV_NODISCARD ViStatus KvCore_GetVisaTimeout(ViSession io, ViUInt32 *timeoutMs);
ViStatus KvCore_ElaborateIoError(ViSession io, ViStatus status, ViConstString functionName,
                                 ViConstString command);
// Tells the core that the reply just read is not the answer to its query (fields of the
// wrong kind): the replies are taken as out of step, and on termination-character
// interfaces the session is resynchronised before the next command (the marker query
// "*IDN?", every message up to its reply dropped). Called by the drivers' result readers.
void KvCore_NoteReplyRefused(ViSession io);
