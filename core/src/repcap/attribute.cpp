// Which repeated capabilities an attribute uses: the placeholder names of its template,
// the check that it uses a given one, and the ids of that repeated capability.
#include <cstring>
#include <string_view>

#include "errors/fail.h"
#include "kvcore/kvcore.h"

namespace {

// Room for the placeholder names that CheckAttributeRepCap collects on the stack; names that do
// not fit are absent from its check.
constexpr ViInt32 kRepCapIdsSize = KV_ELABORATION_SIZE;

// A caller's output buffer must exist and hold at least the terminator.
ViStatus checkOutputBuffer(ViSession io, ViInt32 bufferSize, const ViChar buffer[]) {
    if (!buffer) return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_NULL_POINTER);
    // collectPlaceholderNames relies on this: it writes the first byte unconditionally and
    // converts the size to size_t, where a negative one would turn into a huge limit.
    if (bufferSize <= 0)
        return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_INVALID_PARAMETER);
    return VI_SUCCESS;
}

// Appends "name," for each placeholder while it fits into the buffer (terminator
// included), then drops the trailing comma.
void collectPlaceholderNames(const char *text, ViInt32 bufferSize, ViChar buffer[]) {
    // Between rounds length counts the characters written and buffer[length] is the terminator, so
    // the loop can stop at any point with a valid string. A null template gives an empty list.
    size_t length = 0;
    buffer[0] = '\0';
    while (text) {
        const char *open = std::strchr(text, '{');
        const char *close = open ? std::strchr(open + 1, '}') : nullptr;
        // No further opening brace, or one that is never closed, ends the list.
        if (!close) break;
        size_t nameLength = static_cast<size_t>(close - open - 1);
        // The 2 stands for the comma and the terminator. For "SENS{Ch}:TRAC{Tr}" the second name
        // needs 3 + 2 + 2 = 7 bytes, so a buffer of 7 receives "Ch,Tr" and one of 6 only "Ch". The
        // first name that does not fit ends the list, so no name is cut in half.
        if (length + nameLength + 2 > static_cast<size_t>(bufferSize)) break;
        std::memcpy(buffer + length, open + 1, nameLength);
        length += nameLength;
        buffer[length++] = ',';
        buffer[length] = '\0';
        text = close + 1;
    }
    if (length > 0) buffer[length - 1] = '\0';
}

// The attribute record and the repeated-capability row, checked to belong together.
ViStatus findUsedRepCap(ViSession io, ViAttr attributeId, ViConstString repCapNameId,
                        const KvRepCapRow **row) {
    // The attribute is looked up first, so its error wins when both lookups would fail. The row
    // may already be set when the last check fails; callers use it only after VI_SUCCESS.
    KvAttrProperties *attr = nullptr;
    ViStatus status = KvCoreInt_FindAttribute(io, attributeId, &attr);
    if (status != VI_SUCCESS) return status;
    status = FindRepCap(io, nullptr, repCapNameId, row);
    if (status != VI_SUCCESS) return status;
    return KvCoreInt_CheckAttributeRepCap(io, *row, attr);
}

} // namespace

// Returns the names between the braces of the command template, not the ids behind them. A list
// shortened to the buffer still returns VI_SUCCESS.
ViStatus KvCore_GetAttributeRepCapIDs(ViSession io, const KvAttrProperties *attr,
                                      ViInt32 bufferSize, ViChar buffer[]) {
    ViStatus status = checkOutputBuffer(io, bufferSize, buffer);
    if (status != VI_SUCCESS) return status;
    if (!attr) return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_NULL_POINTER);
    if (!attr->usercaps)
        return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_NOT_REPCAP_ATTRIBUTE);
    collectPlaceholderNames(attr->command, bufferSize, buffer);
    return VI_SUCCESS;
}

// Tells three refusals apart: the attribute takes no repeated capabilities, its template names
// none, or it names others than the one asked for. Each has its own status and message.
ViStatus KvCoreInt_CheckAttributeRepCap(ViSession io, const KvRepCapRow *row,
                                        const KvAttrProperties *attr) {
    if (!row || !attr) return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_NULL_POINTER);
    if (!attr->usercaps) {
        KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_NOT_REPCAP_ATTRIBUTE, 0, KV_ELABORATION_SIZE,
                              "Attribute has no repCaps allowed (property usercaps is FALSE)");
        return KV_ERROR_NOT_REPCAP_ATTRIBUTE;
    }
    char ids[kRepCapIdsSize];
    collectPlaceholderNames(attr->command, sizeof ids, ids);
    // Reached when usercaps is set but the command template yields no names.
    if (ids[0] == '\0') {
        KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_NO_REPCAP_STRINGS, 0, KV_ELABORATION_SIZE,
                              "Attribute has empty RepCaps list, required repCapNameId: '%s'",
                              row->name.c_str());
        return KV_ERROR_NO_REPCAP_STRINGS;
    }
    if (std::string_view(ids).find(row->name) == std::string_view::npos) {
        KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_REPCAP_NOT_ALLOWED, 0, KV_ELABORATION_SIZE,
                              "Required repCapNameId '%s' is not in the attribute's list of "
                              "repCapIDs '%s'",
                              row->name.c_str(), ids);
        return KV_ERROR_REPCAP_NOT_ALLOWED;
    }
    return VI_SUCCESS;
}

// The attribute only decides whether the request is allowed; the ids themselves come from the
// idList of the repeated capability's row.
ViStatus KvCore_GetAttributeRepCapIdNames(ViSession io, ViAttr attributeId,
                                          ViConstString repCapNameId, ViInt32 bufferSize,
                                          ViChar buffer[]) {
    ViStatus status = checkOutputBuffer(io, bufferSize, buffer);
    if (status != VI_SUCCESS) return status;
    const KvRepCapRow *row = nullptr;
    status = findUsedRepCap(io, attributeId, repCapNameId, &row);
    if (status != VI_SUCCESS) return status;
    KvCoreInt_CopyCut(buffer, bufferSize, row->idList.c_str());
    return VI_SUCCESS;
}

// Passes the same check as KvCore_GetAttributeRepCapIdNames, then leaves picking the single entry
// to GetRepCapNameAtIndex, which receives the index as given.
ViStatus KvCore_GetAttributeRepCapName(ViSession io, ViAttr attributeId, ViConstString repCapNameId,
                                       ViInt32 index, ViInt32 bufferSize, ViChar buffer[]) {
    ViStatus status = checkOutputBuffer(io, bufferSize, buffer);
    if (status != VI_SUCCESS) return status;
    const KvRepCapRow *row = nullptr;
    status = findUsedRepCap(io, attributeId, repCapNameId, &row);
    if (status != VI_SUCCESS) return status;
    return GetRepCapNameAtIndex(io, row, index, bufferSize, buffer, nullptr);
}
