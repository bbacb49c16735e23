// Elements of delimited lists and of the rows of the repeated-capability table.
#include <cstring>

#include "kvcore/kvcore.h"
#include "repcap/lists.h"

using kvrepcap::ListElement;

namespace {

constexpr char kListDelimiter = ',';

// The words that the out-of-range message uses for the calling function and for the list; nothing
// else reads them.
struct RowList {
    const char *operation;
    const char *countName;
};

// Only an index failure is recorded here; a bad buffer size or a null buffer comes back from
// copyElement unrecorded. `list` must not be null.
ViStatus elementOfRowList(ViSession io, const std::string *list, const RowList &names,
                          ViInt32 index, ViInt32 bufferSize, ViChar buffer[], ViInt32 *position) {
    ViStatus status =
        kvrepcap::copyElement(*list, kListDelimiter, index, buffer, bufferSize, position);
    if (status != KV_ERROR_INDEX_OUT_OF_RANGE) return status;
    // The elements are counted only after a failure, so a successful call walks the list just as
    // far as it must. For "a,b,c" and index 3 the message says 0..2 and count 3.
    long count = static_cast<long>(kvrepcap::elementCount(*list, kListDelimiter));
    KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_INDEX_OUT_OF_RANGE, 0, KV_ELABORATION_SIZE,
                          "%s: 0-based index %ld is out of range. Valid range: 0..%ld (%s count "
                          "is %ld)",
                          names.operation, static_cast<long>(index), count - 1, names.countName,
                          count);
    return status;
}

} // namespace

// An element that does not fit is cut and still gives VI_SUCCESS. Once the two checks pass, the
// buffer is terminated on every path; `start` may be null and is left alone on failure.
ViStatus kvrepcap::copyElement(std::string_view list, char delimiter, ViInt32 index,
                               ViChar buffer[], ViInt32 bufferSize, ViInt32 *start) {
    if (bufferSize <= 0) return KV_ERROR_INVALID_PARAMETER;
    if (!buffer) return KV_ERROR_NULL_POINTER;
    std::optional<ListElement> element;
    // A negative index must not reach the cast, where -1 would become a huge size_t; it ends as
    // out of range instead.
    if (index >= 0) element = elementAt(list, delimiter, static_cast<size_t>(index));
    if (!element) {
        buffer[0] = '\0';
        return KV_ERROR_INDEX_OUT_OF_RANGE;
    }
    size_t copied = element->text.size();
    // One byte is kept for the terminator: with bufferSize 4, "SOUR1" is stored as "SOU".
    if (copied > static_cast<size_t>(bufferSize) - 1) copied = static_cast<size_t>(bufferSize) - 1;
    std::memcpy(buffer, element->text.data(), copied);
    buffer[copied] = '\0';
    // This is a character offset into the list, not an element number: element 1 of "ab,cd" starts
    // at 3.
    if (start) *start = static_cast<ViInt32>(element->start);
    return VI_SUCCESS;
}

ViStatus KvCore_GetListElement(ViConstString list, ViChar delimiter, ViInt32 index, ViChar buffer[],
                               ViInt32 bufferSize, ViInt32 *start) {
    // The size is checked before the list, so a call with both wrong reports the size. The null
    // check has to precede the conversion to string_view, which needs a valid string.
    if (bufferSize <= 0) return KV_ERROR_INVALID_PARAMETER;
    if (!list) return KV_ERROR_NULL_POINTER;
    return kvrepcap::copyElement(list, delimiter, index, buffer, bufferSize, start);
}

ViStatus GetRepCapCmdAtIndex(ViSession io, const KvRepCapRow *row, ViInt32 index,
                             ViInt32 bufferSize, ViChar buffer[], ViInt32 *position) {
    // The address of a member is taken below, so the row is checked first.
    if (!row) return KV_ERROR_NULL_POINTER;
    return elementOfRowList(io, &row->cmdList, {"GetRepCapCmdAtIndex", "RepCapCmds"}, index,
                            bufferSize, buffer, position);
}

ViStatus GetRepCapNameAtIndex(ViSession io, const KvRepCapRow *row, ViInt32 index,
                              ViInt32 bufferSize, ViChar buffer[], ViInt32 *position) {
    if (!row) return KV_ERROR_NULL_POINTER;
    return elementOfRowList(io, &row->idList, {"GetRepCapNameAtIndex", "RepCapName"}, index,
                            bufferSize, buffer, position);
}
