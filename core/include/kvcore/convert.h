// Text and binary conversions of instrument responses.
#pragma once

#include "kvcore/types.h"

ViBoolean KvCore_ParseViBoolean(ViConstString text);
ViInt32 KvCore_ParseViInt32(ViConstString text);
ViInt64 KvCore_ParseViInt64(ViConstString text);
ViReal64 KvCore_ParseViReal64(ViConstString text);
ViInt64 KvCore_ParseBinaryDigits(ViConstString text);

ViStatus Convert_BinData_To_ScalarFloat(ViSession io, ViInt32 format, ViByte *data,
                                        ViInt32 byteCount, ViReal64 *value);
ViStatus Convert_BinData_To_ScalarInteger(ViSession io, ViInt32 format, ViByte *data,
                                          ViInt32 byteCount, ViInt32 *value);
ViStatus Convert_BinOrAsciiData_To_ScalarFloat(ViSession io, ViByte *response,
                                               ViInt32 byteCount, ViReal64 *value);
ViStatus Convert_BinOrAsciiData_To_ScalarInteger(ViSession io, ViByte *response,
                                                 ViInt32 byteCount, ViInt32 *value);
