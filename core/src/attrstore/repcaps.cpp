// The session's repeated-capability table: a deep copy of the driver's rows.
#include <new>

#include "attrstore/internal.h"
#include "kvcore/kvcore.h"

// Keeps a session's own copy of the repeated-capability rows. KvCore_BuildChannelTable copies the
// driver's rows into the session and stores the channel count attribute.
// KvCoreInt_FreeChannelTable clears rows, count and flag together, and the build calls it first to
// replace the table of a reused session.
ViStatus KvCoreInt_FreeChannelTable(ViSession io) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    session->repCaps.clear();
    session->repCaps.shrink_to_fit();
    session->repCapCount = 0;
    session->hasRepCapTable = false;
    return VI_SUCCESS;
}

ViStatus KvCore_BuildChannelTable(ViSession io, const KvRepCapEntry *repCaps, ViInt32 count) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;

    if (session->hasRepCapTable) {
        if (!session->reuseSession) {
            KvCore_SetErrorInfo(io, VI_FALSE, KV_ERROR_REPCAP_TABLE_EXISTS, 0, "");
            return KV_ERROR_REPCAP_TABLE_EXISTS;
        }
        (void)KvCoreInt_FreeChannelTable(io); // releasing a table cannot fail
    }
    if (KvAttrProperties *channelCount = KvCoreInt_LookupAttribute(session, KV_ATTR_CHANNEL_COUNT))
        (void)KvCoreInt_StoreInt32Value(channelCount, count); // a session copy has its buffer
    session->repCapCount = count > 0 ? count : 0;
    if (count <= 0 || !repCaps) return VI_SUCCESS;

    try {
        session->repCaps.reserve(static_cast<size_t>(count));
        // Set before the rows are copied, so that a partly filled table still counts as existing
        // and a rebuild on a reused session frees it.
        session->hasRepCapTable = true;
        for (ViInt32 i = 0; i < count; ++i) {
            const KvRepCapEntry &row = repCaps[i];
            session->repCaps.push_back(KvRepCapRow{row.name ? row.name : "",
                                                   row.idList ? row.idList : "",
                                                   row.cmdList ? row.cmdList : ""});
        }
    } catch (const std::bad_alloc &) {
        // Cut to the rows actually copied: if the third of five fails, two remain and the count is
        // 2.
        session->repCapCount = static_cast<ViInt32>(session->repCaps.size());
        return KV_ERROR_ALLOC;
    }
    return VI_SUCCESS;
}
