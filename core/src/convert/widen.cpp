// Single floats widened to ViReal64 values: eight at a time with AVX where the processor
// has it (checked once at run time), four at a time with SSE2 on any other x86-64, and one
// at a time elsewhere and for the last few values. Large arrays written segment by segment
// can bypass the caches (non-temporal stores): they would not stay in them anyway, and
// writing past them leaves the caches to the data still being read.
#include <cstdint>
#include <cstring>

#include "convert/internal.h"
#include "kvcore/kvcore.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define KV_WIDEN_X86 1
#endif

namespace {

template <bool Swapped> void widenOneByOne(const ViByte *singles, size_t count, ViReal64 *values) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t bits;
        std::memcpy(&bits, singles + 4 * i, 4);
        if constexpr (Swapped) bits = __builtin_bswap32(bits);
        float value;
        std::memcpy(&value, &bits, 4);
        values[i] = value;
    }
}

#if defined(KV_WIDEN_X86)

// Values converted one by one until `values + i` is aligned for non-temporal stores of
// `Alignment` bytes.
template <bool Swapped, size_t Alignment>
size_t alignForStreaming(const ViByte *singles, size_t count, ViReal64 *values) {
    size_t i = 0;
    while (i < count && reinterpret_cast<uintptr_t>(values + i) % Alignment != 0) ++i;
    widenOneByOne<Swapped>(singles, i, values);
    return i;
}

// Reverses the bytes of each 32-bit lane with SSE2 only: bytes within 16-bit halves, then
// the halves.
__m128i swapLanesSse2(__m128i x) {
    __m128i t = _mm_or_si128(_mm_slli_epi16(x, 8), _mm_srli_epi16(x, 8));
    t = _mm_shufflelo_epi16(t, _MM_SHUFFLE(2, 3, 0, 1));
    return _mm_shufflehi_epi16(t, _MM_SHUFFLE(2, 3, 0, 1));
}

template <bool Swapped, bool Stream>
void widenSse2(const ViByte *singles, size_t count, ViReal64 *values) {
    size_t i = Stream ? alignForStreaming<Swapped, 16>(singles, count, values) : 0;
    for (; i + 4 <= count; i += 4) {
        __m128i bits = _mm_loadu_si128(reinterpret_cast<const __m128i *>(singles + 4 * i));
        if constexpr (Swapped) bits = swapLanesSse2(bits);
        const __m128 four = _mm_castsi128_ps(bits);
        const __m128d low = _mm_cvtps_pd(four), high = _mm_cvtps_pd(_mm_movehl_ps(four, four));
        if constexpr (Stream) {
            _mm_stream_pd(values + i, low);
            _mm_stream_pd(values + i + 2, high);
        } else {
            _mm_storeu_pd(values + i, low);
            _mm_storeu_pd(values + i + 2, high);
        }
    }
    if constexpr (Stream) _mm_sfence();
    widenOneByOne<Swapped>(singles + 4 * i, count - i, values + i);
}

template <bool Swapped, bool Stream>
__attribute__((target("avx"))) void widenAvx(const ViByte *singles, size_t count,
                                             ViReal64 *values) {
    const __m128i reverse = _mm_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
    size_t i = Stream ? alignForStreaming<Swapped, 32>(singles, count, values) : 0;
    for (; i + 8 <= count; i += 8) {
        __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(singles + 4 * i));
        __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(singles + 4 * i + 16));
        if constexpr (Swapped) {
            low = _mm_shuffle_epi8(low, reverse);
            high = _mm_shuffle_epi8(high, reverse);
        }
        const __m256d first = _mm256_cvtps_pd(_mm_castsi128_ps(low));
        const __m256d second = _mm256_cvtps_pd(_mm_castsi128_ps(high));
        if constexpr (Stream) {
            _mm256_stream_pd(values + i, first);
            _mm256_stream_pd(values + i + 4, second);
        } else {
            _mm256_storeu_pd(values + i, first);
            _mm256_storeu_pd(values + i + 4, second);
        }
    }
    if constexpr (Stream) _mm_sfence();
    widenOneByOne<Swapped>(singles + 4 * i, count - i, values + i);
}

#endif

using Widen = void (*)(const ViByte *, size_t, ViReal64 *);

// The four loops of one instruction set, by [swapped][past the caches].
struct Widening {
    Widen loops[2][2];
};

template <template <bool, bool> class Loop> constexpr Widening wideningOf() {
    return {{{Loop<false, false>::run, Loop<false, true>::run},
             {Loop<true, false>::run, Loop<true, true>::run}}};
}

template <bool Swapped, bool Stream> struct OneByOne {
    static void run(const ViByte *s, size_t n, ViReal64 *v) { widenOneByOne<Swapped>(s, n, v); }
};
#if defined(KV_WIDEN_X86)
template <bool Swapped, bool Stream> struct Sse2 {
    static void run(const ViByte *s, size_t n, ViReal64 *v) { widenSse2<Swapped, Stream>(s, n, v); }
};
template <bool Swapped, bool Stream> struct Avx {
    static void run(const ViByte *s, size_t n, ViReal64 *v) { widenAvx<Swapped, Stream>(s, n, v); }
};
#endif

Widening chooseWidening() {
#if defined(KV_WIDEN_X86)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx")) return wideningOf<Avx>();
    return wideningOf<Sse2>();
#else
    return wideningOf<OneByOne>();
#endif
}

} // namespace

void KvCoreInt_WidenSingles(const ViByte *singles, size_t count, ViReal64 values[],
                            ViBoolean swapped, ViBoolean pastCaches) {
    static const Widening widening = chooseWidening();
    widening.loops[swapped ? 1 : 0][pastCaches ? 1 : 0](singles, count, values);
}
