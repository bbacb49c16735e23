// Binary blocks to ViReal64 arrays, and the bounded copy of a ViReal64 array.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "convert/internal.h"
#include "convert/singles.h"
#include "errors/fail.h"
#include "kvcore/kvcore.h"

// Widens a block of 4-byte floats into a newly malloc'ed ViReal64 array that passes to the caller,
// and copies such arrays into buffers of limited length. Allocation reserves at least one element,
// set to 0.0 for a count of 0, so an empty block still yields a non-null array.
ViStatus kvconvert::newViReal64Array(ViSession io, size_t count, ViReal64 **array) {
    auto *values =
        static_cast<ViReal64 *>(std::malloc(std::max<size_t>(count, 1) * sizeof(ViReal64)));
    if (values == nullptr)
        return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_ALLOC,
                              "Allocation of ViReal64 buffer for conversion "
                              "BinDataBlock -> Float[]");
    if (count == 0) values[0] = 0.0;
    *array = values;
    return VI_SUCCESS;
}

ViStatus KvCore_ConvertBlockToViReal64Array(ViSession io, const ViByte *block, ViInt32 byteCount,
                                            ViReal64 **array, ViInt32 *count, ViBoolean swapped) {
    if (array == nullptr || count == nullptr || (block == nullptr && byteCount > 0))
        return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_NULL_POINTER,
                              "KvCore_ConvertBlockToViReal64Array: NULL block, array or "
                              "count pointer");
    // A trailing partial float is dropped: 10 bytes give 2 values. A negative byteCount counts as
    // empty.
    size_t values = byteCount > 0 ? static_cast<size_t>(byteCount) / 4 : 0;
    ViReal64 *result = nullptr;
    ViStatus status = kvconvert::newViReal64Array(io, values, &result);
    // Returning here leaves the caller's array and count untouched.
    if (status < VI_SUCCESS) return status;
    KvCoreInt_WidenSingles(block, values, result, swapped, VI_FALSE);
    *array = result;
    *count = static_cast<ViInt32>(values);
    return VI_SUCCESS;
}

ViInt32 KvCore_CopyViReal64Array(ViReal64 destination[], ViInt32 destinationLength,
                                 const ViReal64 source[], ViInt32 sourceLength) {
    // A null pointer or negative length counts as 0 elements, so a null destination merely asks
    // for the needed length.
    ViInt32 available = destination ? std::max<ViInt32>(destinationLength, 0) : 0;
    ViInt32 wanted = source ? std::max<ViInt32>(sourceLength, 0) : 0;
    ViInt32 copied = std::min(available, wanted);
    // memmove lets the two ranges overlap.
    if (copied > 0)
        std::memmove(destination, source, static_cast<size_t>(copied) * sizeof(ViReal64));
    // Room for 3 of 5 elements copies 3 and returns 5; 0 means everything fitted.
    return available < wanted ? wanted : 0;
}
