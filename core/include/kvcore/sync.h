// Operation-complete synchronisation and instrument status checking.
#pragma once

#include "kvcore/types.h"

ViStatus KvCore_SetupStatusReporting(ViSession io);
ViStatus KvCore_ReadStatusByte(ViSession io, ViUInt32 *statusByte, ViBoolean keepTimeout);
ViStatus KvCoreInt_WriteWithOpc(ViSession io, ViConstString command, ViBoolean checkStatus,
                                ViInt32 opcTimeoutMs);
// The new buffer is allocated with malloc; the caller releases it with free().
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
