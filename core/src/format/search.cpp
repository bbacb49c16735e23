// Search of a response in a null-terminated list of expected texts.
#include <cstring>

#include "format/internal.h"
#include "kvcore/kvcore.h"

namespace {

// Looks up a text in a null-terminated list by exact, case-sensitive comparison and yields the
// index of the first equal entry. KvCore_FindStringInArray reports a miss as -1 alone;
// KvCore_FindPatternIndex builds on it and also records an error that lists the patterns.
ViStatus recordPatternMiss(ViSession io, const ViConstString *array, ViConstString text) {
    KvElaborationText e;
    e.add("The requested string '");
    e.add(text);
    e.add("' not found in the patterns array:\n");
    for (size_t i = 0; array[i] != nullptr; ++i) {
        if (i > 0) e.add(", ");
        e.add(array[i]);
    }
    KvCore_SetErrorInfo(io, VI_FALSE, VI_ERROR_INV_RESPONSE, 0, e.text());
    return VI_ERROR_INV_RESPONSE;
}

} // namespace

ViInt32 KvCore_FindStringInArray(const ViConstString *array, ViConstString text) {
    if (array == nullptr || text == nullptr) return -1;
    for (ViInt32 i = 0; array[i] != nullptr; ++i)
        if (std::strcmp(array[i], text) == 0) return i;
    return -1;
}

ViStatus KvCore_FindPatternIndex(ViSession io, const ViConstString *array, ViConstString text,
                                 ViInt32 *index) {
    if (index == nullptr) return KV_ERROR_NULL_POINTER;
    // An empty list sets the index to 0, unlike a miss, which leaves -1, so the status has to be
    // checked first.
    if (array == nullptr || array[0] == nullptr) {
        *index = 0;
        KvCore_SetErrorInfo(io, VI_FALSE, VI_ERROR_INV_PARAMETER, 0, "Patterns array is empty");
        return VI_ERROR_INV_PARAMETER;
    }
    // A null text is searched as an empty one.
    if (text == nullptr) text = "";
    *index = KvCore_FindStringInArray(array, text);
    if (*index < 0) return recordPatternMiss(io, array, text);
    return VI_SUCCESS;
}
