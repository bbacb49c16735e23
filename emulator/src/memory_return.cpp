#include "memory_return.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

// Under a sanitizer the sanitizer's allocator owns the heap: glibc's tuning and trimming of
// its own arenas would only disturb glibc's bookkeeping of threads (seen as an assertion at
// thread exit), so both calls do nothing there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZARNEMU_FOREIGN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                         \
    __has_feature(memory_sanitizer)
#define ZARNEMU_FOREIGN_ALLOCATOR 1
#endif
#endif

namespace zarnemu {

namespace {
[[maybe_unused]] constexpr int kLargeBuffer = 1 << 20;
} // namespace

void mapLargeBuffersAlone() {
#if defined(M_MMAP_THRESHOLD) && !defined(ZARNEMU_FOREIGN_ALLOCATOR)
    ::mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__) && !defined(ZARNEMU_FOREIGN_ALLOCATOR)
    ::malloc_trim(0);
#endif
}

} // namespace zarnemu
