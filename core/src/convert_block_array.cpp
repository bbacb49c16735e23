// Binary blocks to ViReal64 arrays, and the bounded copy of a ViReal64 array.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "convert_record.h"
#include "kvcore/kvcore.h"

namespace {

// Widens little-endian single floats; the loop is simple enough to be vectorised.
void widenSingles(const ViByte *block, size_t count, ViReal64 *out) {
    for (size_t i = 0; i < count; ++i) {
        float value;
        std::memcpy(&value, block + 4 * i, 4);
        out[i] = value;
    }
}

void widenSwappedSingles(const ViByte *block, size_t count, ViReal64 *out) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t bits;
        std::memcpy(&bits, block + 4 * i, 4);
        bits = __builtin_bswap32(bits);
        float value;
        std::memcpy(&value, &bits, 4);
        out[i] = value;
    }
}

} // namespace

ViStatus KvCore_ConvertBlockToViReal64Array(ViSession io, const ViByte *block,
                                            ViInt32 byteCount, ViReal64 **array,
                                            ViInt32 *count, ViBoolean swapped) {
    if (array == nullptr || count == nullptr || (block == nullptr && byteCount > 0))
        return kvconvert::recordFailure(io, KV_ERROR_NULL_POINTER, "KvCore_ConvertBlockToViReal64Array: NULL block, array or "
                                     "count pointer");
    size_t values = byteCount > 0 ? static_cast<size_t>(byteCount) / 4 : 0;
    // One element at least, so that an empty block still hands out a freeable array.
    auto *result = static_cast<ViReal64 *>(std::malloc(std::max<size_t>(values, 1) * sizeof(ViReal64)));
    if (result == nullptr)
        return kvconvert::recordFailure(io, KV_ERROR_ALLOC, "Allocation of ViReal64 buffer for conversion "
                                     "BinDataBlock -> Float[]");
    if (values == 0) result[0] = 0.0;
    if (swapped) widenSwappedSingles(block, values, result);
    else widenSingles(block, values, result);
    *array = result;
    *count = static_cast<ViInt32>(values);
    return VI_SUCCESS;
}

ViInt32 KvCore_CopyViReal64Array(ViReal64 destination[], ViInt32 destinationLength,
                                 const ViReal64 source[], ViInt32 sourceLength) {
    ViInt32 available = destination ? std::max<ViInt32>(destinationLength, 0) : 0;
    ViInt32 wanted = source ? std::max<ViInt32>(sourceLength, 0) : 0;
    ViInt32 copied = std::min(available, wanted);
    if (copied > 0) std::memmove(destination, source, static_cast<size_t>(copied) * sizeof(ViReal64));
    return available < wanted ? wanted : 0;
}
