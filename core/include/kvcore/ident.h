// Identification of the instrument, its installed options and the driver revision text.
#pragma once

#include "kvcore/types.h"

// Declares the identification steps for an open session, each returning a status the caller must
// look at; simulatedIdn, idnFormat and modelMap have fields of the same names in
// KvDriverDescriptor.
KV_NODISCARD ViStatus KvCore_QueryIdentification(ViSession io, ViConstString simulatedIdn,
                                                 ViConstString idnFormat, ViConstString modelMap);
// parseMode has its counterpart in the descriptor's optionsParseMode.
KV_NODISCARD ViStatus KvCore_QueryOptions(ViSession io, ViConstString simulatedOptions,
                                          ViInt32 parseMode);
KV_NODISCARD ViStatus KvCore_CheckIdnPattern(ViSession io, ViConstString pattern,
                                             ViConstString pattern2);
KV_NODISCARD ViStatus KvCore_BuildDriverRevision(ViSession io, ViAttr attributeId);
