// The owner of malloc'd buffers handed to callers: sizes that cannot be allocated give an
// empty owner or a failed resize, and a resize to nothing keeps a buffer the owner can free.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "kvcore/kvcore.h"

namespace {

TEST(MallocBuffer, AllocationWhoseByteCountOverflowsIsEmpty) {
    auto buffer = KvMallocBuffer<ViReal64>::allocate(SIZE_MAX / sizeof(ViReal64) + 1);
    EXPECT_FALSE(buffer);
}

TEST(MallocBuffer, ResizeWhoseByteCountOverflowsFailsAndKeepsTheContent) {
    auto buffer = KvMallocBuffer<ViReal64>::allocate(2);
    ASSERT_TRUE(buffer);
    buffer.get()[0] = 1.5;
    EXPECT_FALSE(buffer.resize(SIZE_MAX / sizeof(ViReal64) + 1));
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer.get()[0], 1.5);
}

TEST(MallocBuffer, ResizeToNothingKeepsABufferToFree) {
    KvMallocText text = KvMallocText::allocate(8);
    ASSERT_TRUE(text);
    std::memcpy(text.get(), "abc", 4);
    EXPECT_TRUE(text.resize(0));
    EXPECT_TRUE(text);
    EXPECT_EQ(text.get()[0], 'a');
}

} // namespace
