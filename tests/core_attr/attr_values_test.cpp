// Type conversion of attribute values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "testsupport/test_driver.h"

namespace {

// From and To must be the C types that belong to the two type codes, because the function sees
// only untyped pointers. A null session is enough here, since a conversion that succeeds needs
// none.
template <typename From, typename To> To cast(ViInt32 fromType, From from, ViInt32 toType) {
    To to{};
    EXPECT_EQ(KvCoreInt_CastValue(VI_NULL, fromType, &from, toType, &to), VI_SUCCESS);
    return to;
}

TEST(CastValue, NumbersFollowTheConversionTable) {
    // Numbers too large for the target stop at its nearest limit and do not wrap: 2 to the power
    // of 40 becomes 2147483647.
    EXPECT_EQ((cast<ViInt64, ViInt32>(KV_VAL_INT64, 1LL << 40, KV_VAL_INT32)), 2147483647);
    EXPECT_EQ((cast<ViInt64, ViInt32>(KV_VAL_INT64, -(1LL << 40), KV_VAL_INT32)), -2147483647 - 1);
    EXPECT_EQ((cast<ViReal64, ViInt32>(KV_VAL_REAL64, 3e9, KV_VAL_INT32)), 2147483647);
    EXPECT_EQ((cast<ViReal64, ViInt32>(KV_VAL_REAL64, -3e9, KV_VAL_INT32)), -2147483647 - 1);
    // NaN has no nearest number and becomes the smallest value of the target, here and for 64 bits
    // below.
    EXPECT_EQ((cast<ViReal64, ViInt32>(KV_VAL_REAL64, NAN, KV_VAL_INT32)), -2147483647 - 1);
    // Halves go away from zero, so -0.5 gives -1, while 0.49 falls to 0.
    EXPECT_EQ((cast<ViReal64, ViInt32>(KV_VAL_REAL64, -0.5, KV_VAL_INT32)), -1);
    EXPECT_EQ((cast<ViReal64, ViInt32>(KV_VAL_REAL64, 0.49, KV_VAL_INT32)), 0);
    EXPECT_EQ((cast<ViBoolean, ViInt32>(KV_VAL_BOOLEAN, 1, KV_VAL_INT32)), 1);
    EXPECT_EQ((cast<ViInt32, ViInt64>(KV_VAL_INT32, -5, KV_VAL_INT64)), -5);
    // 1e19 is above the 64-bit maximum of about 9.22e18.
    EXPECT_EQ((cast<ViReal64, ViInt64>(KV_VAL_REAL64, 1e19, KV_VAL_INT64)),
              std::numeric_limits<ViInt64>::max());
    EXPECT_EQ((cast<ViReal64, ViInt64>(KV_VAL_REAL64, NAN, KV_VAL_INT64)),
              std::numeric_limits<ViInt64>::min());
    EXPECT_EQ((cast<ViReal64, ViInt64>(KV_VAL_REAL64, 2.5, KV_VAL_INT64)), 3);
    EXPECT_EQ((cast<ViInt32, ViReal64>(KV_VAL_INT32, -7, KV_VAL_REAL64)), -7.0);
    EXPECT_EQ((cast<ViBoolean, ViReal64>(KV_VAL_BOOLEAN, 1, KV_VAL_REAL64)), 1.0);
    EXPECT_EQ((cast<ViInt32, ViBoolean>(KV_VAL_INT32, -3, KV_VAL_BOOLEAN)), 1);
    EXPECT_EQ((cast<ViInt64, ViBoolean>(KV_VAL_INT64, 0, KV_VAL_BOOLEAN)), 0);
    // The smallest normal double is about 2.2e-308. 1e-308 lies below it and counts as zero,
    // 3e-308 lies above it and counts as true.
    EXPECT_EQ((cast<ViReal64, ViBoolean>(KV_VAL_REAL64, 1e-308, KV_VAL_BOOLEAN)), 0);
    EXPECT_EQ((cast<ViReal64, ViBoolean>(KV_VAL_REAL64, 3e-308, KV_VAL_BOOLEAN)), 1);
}

TEST(CastValue, TextAndEventsCannotBeCast) {
    testsupport::Session session;
    ViInt32 target = 0;
    // A real session is needed here because the refusal leaves its text there, to be read back
    // below.
    EXPECT_EQ(KvCoreInt_CastValue(session.handle(), KV_VAL_STRING, "5", KV_VAL_INT32, &target),
              KV_ERROR_INVALID_TYPE);
    ViChar text[KV_ELABORATION_SIZE];
    KvCore_GetErrorInfo(session.handle(), nullptr, nullptr, text);
    EXPECT_STREQ(text, "Cannot data type cast 'KV_VAL_STRING' -> 'KV_VAL_INT32'");
    ViInt32 source = 1;
    // An event is refused as a target even when the source is a plain number.
    EXPECT_EQ(KvCoreInt_CastValue(session.handle(), KV_VAL_INT32, &source, KV_VAL_EVENT, &target),
              KV_ERROR_INVALID_TYPE);
}

} // namespace
