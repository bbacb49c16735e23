// Sending an attribute's command and its query, with operation-complete synchronisation
// for records that ask for it.
#include <cstdlib>
#include <cstring>

#include "format/internal.h"
#include "kvcore/kvcore.h"

namespace {

// Carries an attribute's command from its template to the instrument.
// KvCoreInt_ExpandAttributeCommand builds the command text, which is then either written as it is
// or turned into a query by KvCoreInt_QueryAttribute. The query gets its question mark first and
// the session's pending suffix second, and sendAndRead then picks one of four paths, by the
// record's KV_VAL_WAIT_FOR_OPC flag and by whether the response length is known. A null record
// takes the paths without synchronisation.
bool waitsForOpc(const KvAttrProperties *attr) {
    return attr != nullptr && (attr->flags & KV_VAL_WAIT_FOR_OPC) != 0;
}

// Room kept behind the copied command for the query mark.
constexpr size_t kQueryRoom = 10;

// The trimmed command with a "?" when it has none anywhere.
ViStatus buildQueryText(ViSession io, ViConstString command, KvMallocText &query) {
    size_t length = std::strlen(command);
    *query.out() = static_cast<ViChar *>(std::malloc(length + kQueryRoom + 1));
    if (query.get() == nullptr) {
        KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_ALLOC, 0, KV_ELABORATION_SIZE,
                              "KvCore_StrCatDynamicString: Allocation of a new buffer buffer");
        return KV_ERROR_ALLOC;
    }
    std::memcpy(query.get(), command, length + 1);
    // Mode 3 lies outside the unquoting modes 0 to 2, so white space goes but quotes around or
    // inside the command stay.
    ViInt32 trimmed = KvCore_TrimAndUnquote(query.get(), 3);
    // The mark overwrites the terminator at the trimmed length, and the 2 bytes copied include a
    // new one: "VOLT \n" trims to 4 characters and becomes "VOLT?". A command such as "VOLT? MAX"
    // is left alone.
    if (std::strchr(query.get(), '?') == nullptr) std::memcpy(query.get() + trimmed, "?", 2);
    return VI_SUCCESS;
}

// Appends " <suffix>" when the session has a pending query suffix, and empties it.
ViStatus appendPendingSuffix(ViSession io, KvMallocText &query) {
    KvSession *session = nullptr;
    // Without a session there is no suffix to add, so the query goes on unchanged instead of
    // failing.
    if (KvCore_GetSession(io, &session) != VI_SUCCESS) return VI_SUCCESS;
    if (session->querySuffix[0] == '\0') return VI_SUCCESS;
    ViStatus status = KvCoreInt_StrCatParts(io, query.out(), {" ", session->querySuffix});
    // Emptied even when the append failed, so a suffix never carries over to a later query.
    session->querySuffix[0] = '\0';
    return status;
}

ViInt32 trimHeapText(ViChar *text) { return KvCore_TrimAndUnquote(text, 3); }

// Write, then a read of any length into a new buffer.
ViStatus queryUnknownLength(ViSession io, ViConstString query, ViBoolean trim, ViChar **response,
                            ViInt32 *length) {
    ViStatus status = KvCore_Write(io, query);
    if (status >= 0) status = KvCore_ReadViStringUnknownLength(io, VI_TRUE, response, length);
    if (status < 0)
        return KvCore_ElaborateIoError(io, status, "KvCore_QueryViStringUnknownLength", query);
    if (trim && *response != nullptr) {
        size_t n = std::strlen(*response);
        // Drops one final newline and nothing else: "1,2\r\n" becomes "1,2\r" with length 4. The
        // operation-complete path trims white space at both ends instead.
        if (n > 0 && (*response)[n - 1] == '\n') (*response)[--n] = '\0';
        *length = static_cast<ViInt32>(n);
    }
    return status;
}

ViStatus queryWithOpcUnknownLength(ViSession io, ViConstString query, ViBoolean trim,
                                   ViChar **response, ViInt32 *length) {
    ViStatus status = KvCoreInt_QueryUnknownLengthWithOpc(io, query, VI_FALSE, 0, response, length);
    if (status >= 0 && trim && *response != nullptr) *length = trimHeapText(*response);
    return status;
}

ViStatus sendAndRead(ViSession io, const KvAttrProperties *attr, ViConstString query,
                     ViBoolean unknownLength, ViBoolean trim, ViChar **response, ViInt32 *length) {
    // In this mode the pointer is cleared without being freed, so the caller must not hand in a
    // buffer it still owns through it.
    if (unknownLength) {
        *response = nullptr;
        return waitsForOpc(attr) ? queryWithOpcUnknownLength(io, query, trim, response, length)
                                 : queryUnknownLength(io, query, trim, response, length);
    }
    if (waitsForOpc(attr))
        return QueryWithOpc(io, query, VI_FALSE, 0, trim, KV_ATTR_RESPONSE_SIZE, *response, length);
    // The size is fixed here and not passed in, so the caller's buffer must hold
    // KV_ATTR_RESPONSE_SIZE characters.
    return KvCore_Query(io, query, trim, KV_ATTR_RESPONSE_SIZE, *response, length);
}

} // namespace

ViStatus KvCoreInt_QueryAttribute(ViSession io, const KvAttrProperties *attr, ViConstString command,
                                  ViBoolean unknownLength, ViBoolean trim, ViChar **response,
                                  ViInt32 *length) {
    if (command == nullptr || command[0] == '\0') return VI_ERROR_INV_PARAMETER;
    if (response == nullptr || (!unknownLength && *response == nullptr))
        return KV_ERROR_NULL_POINTER;
    KvMallocText query;
    ViStatus status = buildQueryText(io, command, query);
    if (status < 0) return status;
    status = appendPendingSuffix(io, query);
    if (status < 0) return status;
    ViInt32 ignored = 0;
    // The paths below write through the length pointer, so a local stands in when the caller
    // passes null.
    return sendAndRead(io, attr, query.get(), unknownLength, trim, response,
                       length ? length : &ignored);
}

ViStatus KvCoreInt_ExpandAttributeCommand(ViSession io, const KvAttrProperties *attr,
                                          ViConstString repCapName, ViConstString commandOverride,
                                          KvMallocText &command) {
    if (attr == nullptr) return KV_ERROR_NULL_POINTER;
    ViConstString templateText = commandOverride ? commandOverride : attr->command;
    // Having nothing to send is a success that leaves the command unset, which callers detect by
    // its null pointer. An empty override counts as nothing to send too, even if the record has a
    // command.
    if (templateText == nullptr || templateText[0] == '\0') return VI_SUCCESS;
    return Kv_BuildAttrCommandString(io, attr, repCapName, commandOverride, command.out());
}

ViStatus KvCoreInt_WriteAttributeCommand(ViSession io, const KvAttrProperties *attr,
                                         ViConstString command) {
    if (waitsForOpc(attr)) return KvCoreInt_WriteWithOpc(io, command, VI_FALSE, 0);
    return KvCore_Write(io, command);
}
