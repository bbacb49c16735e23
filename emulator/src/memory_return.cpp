#include "memory_return.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace zarnemu {

namespace {
[[maybe_unused]] constexpr int kLargeBuffer = 1 << 20;
} // namespace

void mapLargeBuffersAlone() {
#if defined(M_MMAP_THRESHOLD)
    ::mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

} // namespace zarnemu
