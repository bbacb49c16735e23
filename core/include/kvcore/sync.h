// Operation-complete synchronisation and instrument status checking.
#pragma once

#include "kvcore/types.h"

ViStatus KvCore_SetupStatusReporting(ViSession io);
ViStatus KvCore_ReadStatusByte(ViSession io, ViUInt32 *statusByte, ViBoolean keepTimeout);
ViStatus KvCoreInt_WriteWithOpc(ViSession io, ViConstString command, ViBoolean checkStatus,
                                ViInt32 opcTimeoutMs);
// The new buffer is allocated with malloc; the caller releases it with free(). On a failure
// the buffer is null.
ViStatus KvCoreInt_QueryUnknownLengthWithOpc(ViSession io, ViConstString command,
                                             ViBoolean checkStatus, ViInt32 opcTimeoutMs,
                                             ViChar **buffer, ViInt32 *length);
ViStatus QueryWithOpc(ViSession io, ViConstString command, ViBoolean checkStatus,
                      ViInt32 opcTimeoutMs, ViBoolean trim, ViInt32 bufferSize,
                      ViChar buffer[], ViInt32 *length);
ViStatus KvCore_QueryViStringWithOpc(ViSession io, ViConstString command, ViInt32 opcTimeoutMs,
                                     ViInt32 bufferSize, ViChar buffer[], ViInt32 *length);
ViStatus KvCore_ReadEsr(ViSession io);
ViStatus KvCore_QueryErrorQueue(ViSession io, ViInt32 *firstErrorCode, ViInt32 bufferSize,
                                ViChar buffer[]);
ViStatus KvCore_ClearInstrumentStatus(ViSession io);
ViStatus KvCore_ClearStatus(ViSession io);
ViStatus KvCore_CheckStatus(ViSession io);
ViStatus KvCore_CheckInstrumentStatus(ViSession io, ViStatus status);
ViStatus KvCore_CheckStatusAfterOpc(ViSession io, ViStatus status);

// Polls the status byte until the event summary bit shows operation complete (0), the error
// queue bit is set (KV_ERROR_INSTRUMENT_STATUS), or more than timeoutMs passed
// (VI_ERROR_TMO). Nothing happens when simulating.
ViStatus KvCoreInt_PollStbForOpc(ViSession io, ViInt32 timeoutMs);

// Replaces the elaboration of a VI_ERROR_TMO by the OPC time-out text; other statuses pass
// unchanged. Returns the status.
ViStatus KvCoreInt_ElaborateOpcTimeout(ViSession io, ViStatus status, ViInt32 timeoutMs);
