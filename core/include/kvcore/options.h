// The option string of the drivers' InitWithOptions functions.
#pragma once

#include "kvcore/types.h"

KV_NODISCARD ViStatus KvCoreInt_PreParseOptionString(ViConstString optionString,
                                                     ViBoolean *simulate, ViBoolean *reuseSession,
                                                     ViBoolean *useExternalSession,
                                                     ViInt32 *additionalFlags);
KV_NODISCARD ViStatus KvCoreInt_ParseOptionString(ViSession io, ViConstString optionString);
