// Command building with repeated capabilities: expansion of attribute command templates,
// resolution of placeholders against the session's repeated-capability table, and the
// operations that tell which repeated capabilities an attribute uses.
#pragma once

#include <vector>

#include "kvcore/types.h"

// Status codes of the repeated-capability checks.
#define KV_ERROR_NO_REPCAP_STRINGS ((ViStatus)0xBFFC003Du)
#define KV_ERROR_REPCAP_NOT_ALLOWED ((ViStatus)0xBFFC0045u)
#define KV_ERROR_NOT_REPCAP_ATTRIBUTE ((ViStatus)0xBFFC0047u)

// Templates carry at most this many placeholders; later ones stay in the text.
#define KV_MAX_TEMPLATE_PLACEHOLDERS 10

// Expands a template; *command is allocated with malloc and released by the caller with
// free(), also after a failure that returned one.
KV_NODISCARD ViStatus Kv_BuildAttrCommandString(ViSession io, const KvAttrProperties *attr,
                                                ViConstString repCapName,
                                                ViConstString commandOverride, ViChar **command);

// The command fragment that replaces the placeholder {repCapNameId} under the selector
// repCapName (comma-separated ids, null or empty for the first element). *found (optional)
// tells whether a non-empty selector was applied to an existing repeated capability.
KV_NODISCARD ViStatus KvCoreInt_ResolveRepCap(ViSession io, ViConstString repCapNameId,
                                              ViConstString repCapName, ViInt32 bufferSize,
                                              ViChar buffer[], ViBoolean *found);

// The row named repCapNameId of `table`, or of the session's table when `table` is null.
// *row points into that table.
KV_NODISCARD ViStatus FindRepCap(ViSession io, const std::vector<KvRepCapRow> *table,
                                 ViConstString repCapNameId, const KvRepCapRow **row);

// Element `index` (0-based) of a row's cmdList or idList, cut to the buffer; *position
// (optional) receives the element's start in the list.
KV_NODISCARD ViStatus GetRepCapCmdAtIndex(ViSession io, const KvRepCapRow *row, ViInt32 index,
                                          ViInt32 bufferSize, ViChar buffer[], ViInt32 *position);
KV_NODISCARD ViStatus GetRepCapNameAtIndex(ViSession io, const KvRepCapRow *row, ViInt32 index,
                                           ViInt32 bufferSize, ViChar buffer[], ViInt32 *position);

// Element `index` (0-based) of a delimited list, cut to the buffer; records no error.
KV_NODISCARD ViStatus KvCore_GetListElement(ViConstString list, ViChar delimiter, ViInt32 index,
                                            ViChar buffer[], ViInt32 bufferSize, ViInt32 *start);

// The placeholder names of an attribute's template, comma-separated, in order.
KV_NODISCARD ViStatus KvCore_GetAttributeRepCapIDs(ViSession io, const KvAttrProperties *attr,
                                                   ViInt32 bufferSize, ViChar buffer[]);
// Succeeds when the attribute's template uses the repeated capability of `row`.
KV_NODISCARD ViStatus KvCoreInt_CheckAttributeRepCap(ViSession io, const KvRepCapRow *row,
                                                     const KvAttrProperties *attr);
// The whole idList of a repeated capability that the attribute uses.
KV_NODISCARD ViStatus KvCore_GetAttributeRepCapIdNames(ViSession io, ViAttr attributeId,
                                                       ViConstString repCapNameId,
                                                       ViInt32 bufferSize, ViChar buffer[]);
// One id (0-based index) of a repeated capability that the attribute uses.
KV_NODISCARD ViStatus KvCore_GetAttributeRepCapName(ViSession io, ViAttr attributeId,
                                                    ViConstString repCapNameId, ViInt32 index,
                                                    ViInt32 bufferSize, ViChar buffer[]);
