// The option string of the drivers' InitWithOptions functions.
#pragma once

#include "kvcore/types.h"

ViStatus KvCoreInt_PreParseOptionString(ViConstString optionString, ViBoolean *simulate,
                                        ViBoolean *reuseSession, ViBoolean *useExternalSession,
                                        ViInt32 *additionalFlags);
ViStatus KvCoreInt_ParseOptionString(ViSession io, ViConstString optionString);
