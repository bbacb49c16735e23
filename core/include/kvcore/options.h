// The option string of the drivers' InitWithOptions functions.
#pragma once

#include "kvcore/types.h"

KV_NODISCARD ViStatus KvCoreInt_PreParseOptionString(ViConstString optionString,
                                                     ViBoolean *simulate, ViBoolean *reuseSession,
                                                     ViBoolean *useExternalSession,
                                                     ViInt32 *additionalFlags);
// The main pass: applies every option of `optionString` to the session and writes the tokens
// it does not apply into "Driver Setup". Returns the status of the first failing option (the
// pass stops there), else that of the Driver Setup write, else KV_WARN_OPTION_UNKNOWN_NAME or
// KV_WARN_OPTION_UNKNOWN_VALUE when a token had a name that is no option or a value that is
// no word or number of its option (the first such token's; each is named in the session's
// error record, which keeps an error it already holds), else VI_SUCCESS.
KV_NODISCARD ViStatus KvCoreInt_ParseOptionString(ViSession io, ViConstString optionString);
