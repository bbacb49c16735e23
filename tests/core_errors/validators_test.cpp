// Parameter validators: what each accepts, its exact message, and the "Range Check" rule.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "session_errors.h"

namespace {

using errortest::takeError;

// Exercises the parameter validators through a session and compares both the returned status and
// the recorded error. One table of rejected calls drives two suites: with "Range Check" on, each
// row must fail with its exact message, and with it off only the rows flagged as null checks may
// still fail. Further tests cover values on the limits, a call without a session and the cutting
// of long messages. takeError clears what it reads, so each check sees only the error of the call
// just made. A new row in the table therefore extends both suites and needs a correct flag.
struct RejectCase {
    const char *label;
    std::function<ViStatus(ViSession)> call;
    const char *message;
    bool checkedWithoutRangeCheck; // a null check, which "Range Check" does not switch off
};

// GoogleTest finds this function through the namespace of RejectCase and prints the label for a
// row, where it would otherwise dump the bytes of the struct.
void PrintTo(const RejectCase &c, std::ostream *os) { *os << c.label; }

// Both 99 at index 2 and -3 at index 3 lie outside 0..10. The expected message names index 2, so
// the scan must stop at the first offender.
const ViInt32 kArray[] = {1, 5, 99, -3};

// A maximum of -1 means no upper limit for a string, and the message then speaks of a minimum
// instead of a range. NullString and NullArray give the same message but differ in the flag: with
// "Range Check" off the string pointer is still tested, the array pointer is not. The value
// 4294967295 would read as -1 if it were handled as signed.
const RejectCase kRejected[] = {
    {"NullPointer", [](ViSession io) { return InvalidNullPointer(io, nullptr); },
     "InvalidNullPointer: parameter pointer is NULL", true},
    {"NullString", [](ViSession io) { return InvalidStringLength(io, nullptr, 0, 10); },
     "InvalidNullPointer: parameter pointer is NULL", true},
    {"StringBelowMinimum", [](ViSession io) { return InvalidStringLength(io, "ab", 3, -1); },
     "InvalidStringLength: string length 2 is below defined minimum length 3. String value: 'ab'",
     false},
    {"StringAboveMaximum", [](ViSession io) { return InvalidStringLength(io, "abcdef", 1, 5); },
     "InvalidStringLength: string length 6 is out of defined range 1..5. String value: 'abcdef'",
     false},
    {"StringBelowRange", [](ViSession io) { return InvalidStringLength(io, "", 1, 5); },
     "InvalidStringLength: string length 0 is out of defined range 1..5. String value: ''", false},
    {"Int32AboveMaximum", [](ViSession io) { return InvalidViInt32Range(io, 17, 1, 16); },
     "InvalidViInt32Range: value 17 is out of allowed range 1..16", false},
    {"Int32BelowMinimum", [](ViSession io) { return InvalidViInt32Range(io, 0, 1, 16); },
     "InvalidViInt32Range: value 0 is out of allowed range 1..16", false},
    {"Int32Min", [](ViSession io) { return InvalidViInt32RangeMin(io, -1, 0); },
     "InvalidViInt32RangeMin: value -1 is smaller than allowed minimum 0", false},
    {"Int32Value", [](ViSession io) { return InvalidViInt32Value(io, 7); },
     "InvalidViInt32Value: value 7 is invalid", false},
    {"UInt32ComparedUnsigned",
     [](ViSession io) { return InvalidViUInt32Range(io, 4294967295u, 0, 10); },
     "InvalidViUInt32Range: value 4294967295 is out of allowed range 0..10", false},
    {"Real64AboveMaximum", [](ViSession io) { return InvalidViReal64Range(io, 6.5e9, 1e8, 6e9); },
     "InvalidViReal64Range: value 6500000000 is out of allowed range 100000000..6000000000", false},
    {"Real64BelowMinimum", [](ViSession io) { return InvalidViReal64Range(io, -0.25, 0, 1); },
     "InvalidViReal64Range: value -0.25 is out of allowed range 0..1", false},
    {"ArrayFirstElementOutside",
     [](ViSession io) { return InvalidViInt32ArrayRange(io, kArray, 4, 0, 10); },
     "InvalidViInt32ArrayRange: array element value 99 on index 2 is out of allowed range "
     "0..10",
     false},
    {"NullArray", [](ViSession io) { return InvalidViInt32ArrayRange(io, nullptr, 2, 0, 10); },
     "InvalidNullPointer: parameter pointer is NULL", false},
};

// SessionTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class Rejects : public errortest::SessionTest, public testing::WithParamInterface<RejectCase> {};

TEST_P(Rejects, RecordsMessageReplacingEarlierError) {
    // The secondary code 5 and the text "earlier" must both be gone afterwards. A validator that
    // changed only the primary code would fail the checks on secondary and elaboration.
    KvCore_SetErrorInfo(io(), VI_TRUE, KV_ERROR_INSTRUMENT_STATUS, 5, "earlier");
    EXPECT_EQ(GetParam().call(io()), KV_ERROR_INVALID_PARAMETER);
    errortest::ErrorInfo info = takeError(io());
    EXPECT_EQ(info.primary, KV_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(info.secondary, 0);
    EXPECT_EQ(info.elaboration, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Validators, Rejects, testing::ValuesIn(kRejected),
                         [](const testing::TestParamInfo<RejectCase> &test) {
                             return test.param.label;
                         });

class RangeCheckOff : public errortest::SessionTest,
                      public testing::WithParamInterface<RejectCase> {
protected:
    void SetUp() override {
        // The base step comes first because it checks that the session opened and clears its error
        // information before the attribute is written.
        SessionTest::SetUp();
        ASSERT_EQ(KvCore_SetAttributeViBoolean(io(), nullptr, KV_ATTR_RANGE_CHECK, 0, VI_FALSE),
                  VI_SUCCESS);
    }
};

TEST_P(RangeCheckOff, OnlyNullChecksRemain) {
    // If the setting had not taken effect, the expectations below would test the wrong mode, so
    // the test stops here.
    ASSERT_FALSE(KvCore_RangeCheckEnabled(io()));
    // The same value serves for the returned status and the recorded primary code: a skipped check
    // must return 0 and also record nothing.
    ViStatus expected = GetParam().checkedWithoutRangeCheck ? KV_ERROR_INVALID_PARAMETER : 0;
    EXPECT_EQ(GetParam().call(io()), expected);
    EXPECT_EQ(takeError(io()).primary, expected);
}

INSTANTIATE_TEST_SUITE_P(Validators, RangeCheckOff, testing::ValuesIn(kRejected),
                         [](const testing::TestParamInfo<RejectCase> &test) {
                             return test.param.label;
                         });

class Accepts : public errortest::SessionTest {};

TEST_F(Accepts, ValuesOnTheLimits) {
    const ViInt32 inside[] = {0, 10, 3};
    int dummy = 0;
    // Limits are inclusive on both sides. 3000000000 is above the largest ViInt32, so it passes
    // only when compared as unsigned. NaN is accepted, since it compares neither below 0 nor above
    // 1. A null array is fine with length 0, as there is no element to read, whereas length 2 is
    // rejected in kRejected.
    const std::function<ViStatus(ViSession)> calls[] = {
        [&](ViSession io) { return InvalidNullPointer(io, &dummy); },
        [](ViSession io) { return InvalidStringLength(io, "abc", 3, -1); },
        [](ViSession io) { return InvalidStringLength(io, "abcde", 1, 5); },
        [](ViSession io) { return InvalidStringLength(io, "a", 1, 5); },
        [](ViSession io) { return InvalidViInt32Range(io, 1, 1, 16); },
        [](ViSession io) { return InvalidViInt32Range(io, 16, 1, 16); },
        [](ViSession io) { return InvalidViInt32RangeMin(io, 0, 0); },
        [](ViSession io) { return InvalidViUInt32Range(io, 3000000000u, 0, 4294967295u); },
        [](ViSession io) { return InvalidViReal64Range(io, 6e9, 1e8, 6e9); },
        [](ViSession io) { return InvalidViReal64Range(io, std::nan(""), 0, 1); },
        [&](ViSession io) { return InvalidViInt32ArrayRange(io, inside, 3, 0, 10); },
        [](ViSession io) { return InvalidViInt32ArrayRange(io, nullptr, 0, 0, 10); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_EQ(calls[i](io()), VI_SUCCESS) << "call " << i;
        // Reading the error inside the loop also clears it, so a stray record is reported against
        // the call that made it.
        EXPECT_EQ(takeError(io()).primary, 0) << "call " << i;
    }
}

TEST(ValidatorWithoutSession, ChecksRangeAndRecordsSessionless) {
    // Without a session "Range Check" reads as on.
    scripted::Script script;
    // The session-less error set belongs to no fixture, and SessionTest clears only its own
    // session's set, so the test empties it first.
    KvCore_ClearErrorInfo(VI_NULL);
    EXPECT_EQ(InvalidViInt32Range(VI_NULL, 17, 1, 16), KV_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(takeError(VI_NULL).elaboration,
              "InvalidViInt32Range: value 17 is out of allowed range 1..16");
}

class ValidatorMessage : public errortest::SessionTest {};

TEST_F(ValidatorMessage, LongStringValueIsCutTo254Characters) {
    std::string text(400, 's');
    EXPECT_EQ(InvalidStringLength(io(), text.c_str(), 0, 10), KV_ERROR_INVALID_PARAMETER);
    std::string elaboration = takeError(io()).elaboration;
    // The limit covers the whole message, not just the quoted value. The lead-in up to and
    // including the opening quote takes 85 characters, which leaves 169 for what follows.
    EXPECT_EQ(elaboration.size(), 254u);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(elaboration.rfind("InvalidStringLength: string length 400 is out of defined range "
                                "0..10. String value: 'sss",
                                0),
              0u);
}

} // namespace
