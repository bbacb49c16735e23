// Operation-complete synchronisation and instrument status checking.
#pragma once

#include "kvcore/types.h"

KV_NODISCARD ViStatus KvCore_SetupStatusReporting(ViSession io);
KV_NODISCARD ViStatus KvCore_ReadStatusByte(ViSession io, ViUInt32 *statusByte,
                                            ViBoolean keepTimeout);
KV_NODISCARD ViStatus KvCoreInt_WriteWithOpc(ViSession io, ViConstString command,
                                             ViBoolean checkStatus, ViInt32 opcTimeoutMs);
// The new buffer is allocated with malloc; the caller releases it with free(). On a failure
// the buffer is null.
KV_NODISCARD ViStatus KvCoreInt_QueryUnknownLengthWithOpc(ViSession io, ViConstString command,
                                                          ViBoolean checkStatus,
                                                          ViInt32 opcTimeoutMs, ViChar **buffer,
                                                          ViInt32 *length);
KV_NODISCARD ViStatus QueryWithOpc(ViSession io, ViConstString command, ViBoolean checkStatus,
                                   ViInt32 opcTimeoutMs, ViBoolean trim, ViInt32 bufferSize,
                                   ViChar buffer[], ViInt32 *length);
KV_NODISCARD ViStatus KvCore_QueryViStringWithOpc(ViSession io, ViConstString command,
                                                  ViInt32 opcTimeoutMs, ViInt32 bufferSize,
                                                  ViChar buffer[], ViInt32 *length);
KV_NODISCARD ViStatus KvCore_ReadEsr(ViSession io);
KV_NODISCARD ViStatus KvCore_QueryErrorQueue(ViSession io, ViInt32 *firstErrorCode,
                                             ViInt32 bufferSize, ViChar buffer[]);
KV_NODISCARD ViStatus KvCore_ClearInstrumentStatus(ViSession io);
KV_NODISCARD ViStatus KvCore_ClearStatus(ViSession io);
KV_NODISCARD ViStatus KvCore_CheckStatus(ViSession io);
KV_NODISCARD ViStatus KvCore_CheckInstrumentStatus(ViSession io, ViStatus status);
KV_NODISCARD ViStatus KvCore_CheckStatusAfterOpc(ViSession io, ViStatus status);

// Polls the status byte until the event summary bit shows operation complete (0), the error
// queue bit is set (KV_ERROR_INSTRUMENT_STATUS), or more than timeoutMs passed
// (VI_ERROR_TMO). Nothing happens when simulating.
KV_NODISCARD ViStatus KvCoreInt_PollStbForOpc(ViSession io, ViInt32 timeoutMs);

// Replaces the elaboration of a VI_ERROR_TMO by the OPC time-out text; other statuses pass
// unchanged. Returns the status.
ViStatus KvCoreInt_ElaborateOpcTimeout(ViSession io, ViStatus status, ViInt32 timeoutMs);
