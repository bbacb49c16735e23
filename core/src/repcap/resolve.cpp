// Resolution of one placeholder: the repeated-capability row named by the placeholder and
// the command fragment that the caller's selector picks from it.
#include <algorithm>
#include <span>

#include "kvcore/kvcore.h"
#include "repcap/lists.h"

namespace {

constexpr char kListDelimiter = ',';
// Each id of a selector is compared by at most this many characters.
constexpr size_t kMaxSelectorIdLength = 254;

// The rows in use are the smaller of repCapCount and the vector's size, and a negative count gives
// none. A count of 5 over 3 stored rows yields 3 rows.
std::span<const KvRepCapRow> sessionRows(const KvSession &session) {
    size_t count = session.repCapCount > 0 ? static_cast<size_t>(session.repCapCount) : 0;
    return {session.repCaps.data(), std::min(count, session.repCaps.size())};
}

// Rows are searched in table order, so the first of two rows with the same name wins. `row` is
// written only on a match.
ViStatus findIn(ViSession io, std::span<const KvRepCapRow> rows, std::string_view name,
                const KvRepCapRow **row) {
    // Callers turn a null name into an empty one, so both cases end here.
    if (name.empty()) {
        KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_NULL_POINTER, 0, KV_ELABORATION_SIZE,
                              "FindRepCap: repCapNameId is NULL or empty");
        return KV_ERROR_NULL_POINTER;
    }
    for (const KvRepCapRow &candidate : rows) {
        if (candidate.name != name) continue;
        *row = &candidate;
        return VI_SUCCESS;
    }
    // The name may be a slice of a longer command text without its own terminator, hence the
    // explicit length in the format.
    KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_UNKNOWN_CHANNEL_NAME, 0, KV_ELABORATION_SIZE,
                          "FindRepCap: repCapNameId '%.*s' not found",
                          static_cast<int>(name.size()), name.data());
    return KV_ERROR_UNKNOWN_CHANNEL_NAME;
}

// Index in the row's idList of the first selector id that belongs to it; 0 when none does.
size_t selectedIndex(const KvRepCapRow &row, std::string_view selector) {
    size_t start = 0;
    // With idList "i1,i2,i3" and selector "x9,i3,i1", x9 is not found, i3 gives 2, and i1 is never
    // looked at. The selector's order decides, not the row's.
    while (true) {
        size_t end = selector.find(kListDelimiter, start);
        std::string_view id = selector.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // A longer id is cut before the comparison, so a row id of more than kMaxSelectorIdLength
        // characters can never match.
        if (std::optional<size_t> index =
                kvrepcap::indexOf(row.idList, kListDelimiter, id.substr(0, kMaxSelectorIdLength)))
            return *index;
        // The last id has been tried. The fallback 0 picks the row's first command and looks the
        // same to the caller as a match on the first id.
        if (end == std::string_view::npos) return 0;
        start = end + 1;
    }
}

} // namespace

ViStatus kvrepcap::findRow(ViSession io, const KvSession &session, std::string_view name,
                           const KvRepCapRow **row) {
    return findIn(io, sessionRows(session), name, row);
}

ViStatus kvrepcap::resolve(ViSession io, const KvSession &session, std::string_view name,
                           ViConstString selector, ViInt32 bufferSize, ViChar buffer[],
                           ViBoolean *found) {
    // Cleared before the first step that can fail, so an unknown name leaves it false.
    if (found) *found = VI_FALSE;
    const KvRepCapRow *row = nullptr;
    ViStatus status = findRow(io, session, name, &row);
    if (status != VI_SUCCESS) return status;
    bool hasSelector = selector && selector[0] != '\0';
    size_t index = hasSelector ? selectedIndex(*row, selector) : 0;
    // This tells that a non-empty selector was given; it is also true when none of its ids matched
    // and index 0 was taken.
    if (found) *found = hasSelector ? VI_TRUE : VI_FALSE;
    // The index found in idList is used on cmdList, so the two lists must run in parallel. A
    // cmdList that is too short gives a recorded out-of-range error.
    return GetRepCapCmdAtIndex(io, row, static_cast<ViInt32>(index), bufferSize, buffer, nullptr);
}

ViStatus FindRepCap(ViSession io, const std::vector<KvRepCapRow> *table, ViConstString repCapNameId,
                    const KvRepCapRow **row) {
    if (!row) return KV_ERROR_NULL_POINTER;
    *row = nullptr;
    std::string_view name = repCapNameId ? repCapNameId : "";
    // With an explicit table no session is looked up; `io` then serves only to record errors.
    if (table) return findIn(io, *table, name, row);
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    return kvrepcap::findRow(io, *session, name, row);
}

ViStatus KvCoreInt_ResolveRepCap(ViSession io, ViConstString repCapNameId, ViConstString repCapName,
                                 ViInt32 bufferSize, ViChar buffer[], ViBoolean *found) {
    if (found) *found = VI_FALSE;
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    // A failed lookup returns before `buffer` is written.
    if (status != VI_SUCCESS) return status;
    return kvrepcap::resolve(io, *session, repCapNameId ? repCapNameId : "", repCapName, bufferSize,
                             buffer, found);
}
