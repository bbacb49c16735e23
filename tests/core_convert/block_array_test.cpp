// Binary blocks of single floats to ViReal64 arrays, and the bounded array copy.
#include <cstdint>
#include <cstring>

#include "convert_fixture.h"

namespace converttest {
namespace {

using BlockToArray = SimulatedSession;

// Stores each float's bits as four bytes in host order, or reversed when swapped is set: on a
// little-endian host 1.0f, 0x3F800000, becomes 00 00 80 3F or 3F 80 00 00. The swap is done on an
// integer because a reversed pattern might not survive as a float.
std::vector<ViByte> singlesBlock(const std::vector<float> &values, bool swapped) {
    std::vector<ViByte> block(values.size() * 4);
    for (size_t i = 0; i < values.size(); ++i) {
        uint32_t bits;
        std::memcpy(&bits, &values[i], 4);
        if (swapped) bits = __builtin_bswap32(bits);
        std::memcpy(&block[4 * i], &bits, 4);
    }
    return block;
}

TEST_F(BlockToArray, SinglesAreWidenedInBothByteOrders) {
    // -0.1f is not exactly -0.1, so the expected result is the widened float; 1e-45f is subnormal
    // and must not become zero.
    const std::vector<float> values = {1.0f, -0.1f, 3.4e38f, 1e-45f, 0.0f, -2.5f, 7.0f};
    for (bool swapped : {false, true}) {
        std::vector<ViByte> block = singlesBlock(values, swapped);
        block.push_back(0xAA); // bytes short of a value are ignored
        block.push_back(0xBB);
        ViReal64 *array = nullptr;
        ViInt32 count = 0;
        ASSERT_EQ(KvCore_ConvertBlockToViReal64Array(io(), block.data(),
                                                     static_cast<ViInt32>(block.size()), &array,
                                                     &count, swapped ? VI_TRUE : VI_FALSE),
                  VI_SUCCESS);
        // Ownership is taken before the next ASSERT, which would return early and leak the array.
        auto owned = own(array);
        // The block holds 7 * 4 + 2 = 30 bytes, which makes 7 values.
        ASSERT_EQ(count, static_cast<ViInt32>(values.size()));
        for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(array[i], double(values[i])) << i;
    }
}

TEST_F(BlockToArray, EmptyBlockGivesNoValues) {
    ViReal64 *array = nullptr;
    ViInt32 count = -1;
    const ViByte three[] = {1, 2, 3};
    ASSERT_EQ(KvCore_ConvertBlockToViReal64Array(io(), three, 3, &array, &count, VI_FALSE),
              VI_SUCCESS);
    auto owned = own(array);
    EXPECT_EQ(count, 0);
    ASSERT_NE(array, nullptr);
}

TEST(CopyViReal64Array, CopiesTheSmallerLengthAndReportsAShortDestination) {
    struct Case {
        ViInt32 destinationLength;
        ViInt32 sourceLength;
        ViInt32 result;
        int copied;
    };
    // A short destination returns the source length: 3 against 5 copies three and returns 5.
    // Otherwise the result is 0. A negative length copies nothing.
    const Case cases[] = {{3, 5, 5, 3}, {5, 3, 0, 3}, {4, 4, 0, 4},
                          {0, 2, 2, 0}, {2, 0, 0, 0}, {-1, 2, 2, 0}};
    const ViReal64 source[] = {1, 2, 3, 4, 5};
    for (const Case &c : cases) {
        // One element longer than the source and filled with a value it lacks, so a write past the
        // copied part shows.
        ViReal64 destination[6] = {-1, -1, -1, -1, -1, -1};
        EXPECT_EQ(
            KvCore_CopyViReal64Array(destination, c.destinationLength, source, c.sourceLength),
            c.result);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(destination[i], i < c.copied ? source[i] : -1.0)
                << c.destinationLength << "/" << c.sourceLength << " at " << i;
    }
}

} // namespace
} // namespace converttest
