// Binary blocks to ViReal64 arrays, and the bounded copy of a ViReal64 array.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "convert_record.h"
#include "kvcore/kvcore.h"

namespace {

// Goes through memcpy because the block has no particular alignment. The swap is done on the
// integer, before the bits are treated as a float.
float singleAt(const ViByte *bytes, bool swapped) {
    uint32_t bits;
    std::memcpy(&bits, bytes, 4);
    if (swapped) bits = __builtin_bswap32(bits);
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

#if defined(__SSE2__)
// Reverses the bytes of each 32-bit lane: bytes within 16-bit halves, then the halves.
__m128i swapLanes(__m128i x) {
    // A lane with bytes 0 1 2 3 becomes 1 0 3 2 here; exchanging its halves below gives 3 2 1 0.
    __m128i t = _mm_or_si128(_mm_slli_epi16(x, 8), _mm_srli_epi16(x, 8));
    t = _mm_shufflelo_epi16(t, _MM_SHUFFLE(2, 3, 0, 1));
    return _mm_shufflehi_epi16(t, _MM_SHUFFLE(2, 3, 0, 1));
}
#endif

// Widens `count` single floats, four at a time where the processor allows.
void widenSingles(const ViByte *block, size_t count, ViReal64 *out, bool swapped) {
    size_t i = 0;
#if defined(__SSE2__)
    // With 10 values this loop does two rounds and leaves i at 8, so the loop at the end converts
    // the last two.
    for (; i + 4 <= count; i += 4) {
        __m128i bits = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 4 * i));
        if (swapped) bits = swapLanes(bits);
        __m128 singles = _mm_castsi128_ps(bits);
        _mm_storeu_pd(out + i, _mm_cvtps_pd(singles));
        // _mm_cvtps_pd widens only the two lower floats, so the upper pair is moved down first.
        _mm_storeu_pd(out + i + 2, _mm_cvtps_pd(_mm_movehl_ps(singles, singles)));
    }
#endif
    for (; i < count; ++i) out[i] = singleAt(block + 4 * i, swapped);
}

} // namespace

ViStatus KvCore_ConvertBlockToViReal64Array(ViSession io, const ViByte *block,
                                            ViInt32 byteCount, ViReal64 **array,
                                            ViInt32 *count, ViBoolean swapped) {
    // A null block is accepted when the byte count is zero or negative, since nothing is read
    // then.
    if (array == nullptr || count == nullptr || (block == nullptr && byteCount > 0))
        return kvconvert::recordFailure(io, KV_ERROR_NULL_POINTER, "KvCore_ConvertBlockToViReal64Array: NULL block, array or "
                                     "count pointer");
    // The division drops an incomplete last value: 10 bytes give 2 values. A negative count gives
    // none.
    size_t values = byteCount > 0 ? static_cast<size_t>(byteCount) / 4 : 0;
    // One element at least, so that an empty block still hands out a freeable array.
    auto *result = static_cast<ViReal64 *>(std::malloc(std::max<size_t>(values, 1) * sizeof(ViReal64)));
    if (result == nullptr)
        return kvconvert::recordFailure(io, KV_ERROR_ALLOC, "Allocation of ViReal64 buffer for conversion "
                                     "BinDataBlock -> Float[]");
    // The spare element gets a defined value, although the reported count stays 0.
    if (values == 0) result[0] = 0.0;
    widenSingles(block, values, result, swapped != VI_FALSE);
    *array = result;
    *count = static_cast<ViInt32>(values);
    return VI_SUCCESS;
}

ViInt32 KvCore_CopyViReal64Array(ViReal64 destination[], ViInt32 destinationLength,
                                 const ViReal64 source[], ViInt32 sourceLength) {
    // A null pointer or a negative length counts as zero elements on either side.
    ViInt32 available = destination ? std::max<ViInt32>(destinationLength, 0) : 0;
    ViInt32 wanted = source ? std::max<ViInt32>(sourceLength, 0) : 0;
    ViInt32 copied = std::min(available, wanted);
    if (copied > 0) std::memmove(destination, source, static_cast<size_t>(copied) * sizeof(ViReal64));
    // Zero means everything fitted; otherwise the full source length is returned. With room for 3
    // of 5 values, 3 are copied and 5 is returned.
    return available < wanted ? wanted : 0;
}
