// Single floats widened to ViReal64 values: eight at a time with AVX where the processor
// has it (checked once at run time), four at a time with SSE2 on any other x86-64, and one
// at a time elsewhere and for the last few values.
#include <cstdint>
#include <cstring>

#include "kvcore/kvcore.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define KV_WIDEN_X86 1
#endif

namespace {

template <bool Swapped>
void widenOneByOne(const ViByte *singles, size_t count, ViReal64 *values) {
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

// Reverses the bytes of each 32-bit lane with SSE2 only: bytes within 16-bit halves, then
// the halves.
__m128i swapLanesSse2(__m128i x) {
    __m128i t = _mm_or_si128(_mm_slli_epi16(x, 8), _mm_srli_epi16(x, 8));
    t = _mm_shufflelo_epi16(t, _MM_SHUFFLE(2, 3, 0, 1));
    return _mm_shufflehi_epi16(t, _MM_SHUFFLE(2, 3, 0, 1));
}

template <bool Swapped>
void widenSse2(const ViByte *singles, size_t count, ViReal64 *values) {
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i bits = _mm_loadu_si128(reinterpret_cast<const __m128i *>(singles + 4 * i));
        if constexpr (Swapped) bits = swapLanesSse2(bits);
        const __m128 four = _mm_castsi128_ps(bits);
        _mm_storeu_pd(values + i, _mm_cvtps_pd(four));
        _mm_storeu_pd(values + i + 2, _mm_cvtps_pd(_mm_movehl_ps(four, four)));
    }
    widenOneByOne<Swapped>(singles + 4 * i, count - i, values + i);
}

template <bool Swapped>
__attribute__((target("avx"))) void widenAvx(const ViByte *singles, size_t count,
                                             ViReal64 *values) {
    const __m128i reverse = _mm_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(singles + 4 * i));
        __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(singles + 4 * i + 16));
        if constexpr (Swapped) {
            low = _mm_shuffle_epi8(low, reverse);
            high = _mm_shuffle_epi8(high, reverse);
        }
        _mm256_storeu_pd(values + i, _mm256_cvtps_pd(_mm_castsi128_ps(low)));
        _mm256_storeu_pd(values + i + 4, _mm256_cvtps_pd(_mm_castsi128_ps(high)));
    }
    widenOneByOne<Swapped>(singles + 4 * i, count - i, values + i);
}

#endif

using Widen = void (*)(const ViByte *, size_t, ViReal64 *);

struct Widening {
    Widen plain;
    Widen swapped;
};

Widening chooseWidening() {
#if defined(KV_WIDEN_X86)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx")) return {widenAvx<false>, widenAvx<true>};
    return {widenSse2<false>, widenSse2<true>};
#else
    return {widenOneByOne<false>, widenOneByOne<true>};
#endif
}

} // namespace

void KvCoreInt_WidenSingles(const ViByte *singles, size_t count, ViReal64 values[],
                            ViBoolean swapped) {
    static const Widening widening = chooseWidening();
    (swapped ? widening.swapped : widening.plain)(singles, count, values);
}
