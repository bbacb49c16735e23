// Command building with repeated capabilities.
#pragma once

#include "kvcore/types.h"

// Expands a template; *command is allocated with malloc and released by the caller with
// free(), also after a failure that returned one.
ViStatus Kv_BuildAttrCommandString(ViSession io, const KvAttrProperties *attr,
                                   ViConstString repCapName, ViConstString commandOverride,
                                   ViChar **command);
