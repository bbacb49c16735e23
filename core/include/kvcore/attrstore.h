// Per-session attribute store: lookup with the cache of used attributes, the
// repeated-capability table, defaults.
#pragma once

#include "kvcore/types.h"

KV_NODISCARD ViStatus KvCoreInt_FindAttribute(ViSession io, ViAttr attributeId,
                                              KvAttrProperties **attr);
KV_NODISCARD ViStatus KvCore_BuildChannelTable(ViSession io, const KvRepCapEntry *repCaps,
                                               ViInt32 count);
KV_NODISCARD ViStatus KvCoreInt_FreeChannelTable(ViSession io);
KV_NODISCARD ViStatus KvCore_ResetAttributeValues(ViSession io, ViBoolean all);
const char *KvCore_GetDataTypeName(ViInt32 dataType);

// The inherent attributes, in the order with which every driver table begins. The records
// are constant: the core copies them into each session and never writes through them.
#define KV_INHERENT_ATTRIBUTE_COUNT 33
extern const KvAttrProperties kvInherentAttributes[KV_INHERENT_ATTRIBUTE_COUNT];
