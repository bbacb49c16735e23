// The attribute store's own operations on a session record. Private to the core.
#pragma once

#include "kvcore/attrstore.h"

// Copies a driver's records into the session with zero-filled value buffers.
KV_NODISCARD ViStatus KvCoreInt_CopyAttributeTable(KvSession *session,
                                                   const KvAttrProperties *const *records,
                                                   ViInt32 count);
// Releases the session's value buffers, records and cache.
void KvCoreInt_FreeAttributeStore(KvSession *session);
// Makes a string attribute's value buffer hold at least `size` bytes (content kept);
// its capacity field follows.
KV_NODISCARD ViStatus KvCoreInt_EnsureStringCapacity(KvAttrProperties *attr, size_t size);
// Stores a text into a string attribute's buffer, growing it as needed.
KV_NODISCARD ViStatus KvCoreInt_StoreStringValue(KvAttrProperties *attr, const char *text);
// Writes an attribute's value buffer straight from a typed value (no instrument traffic).
KV_NODISCARD ViStatus KvCoreInt_StoreInt32Value(KvAttrProperties *attr, ViInt32 value);
KV_NODISCARD ViStatus KvCoreInt_StoreBooleanValue(KvAttrProperties *attr, ViBoolean value);
// Finds the session's copy of a record without recording an error (null when absent).
KvAttrProperties *KvCoreInt_LookupAttribute(KvSession *session, ViAttr attributeId);
