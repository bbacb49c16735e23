// Status descriptions: symbolic name, colon, text; unknown codes are reported as such.
#include <gtest/gtest.h>
#include <visa/visa.h>

#include <string>

namespace {

// Status codes are turned into text by `viStatusDesc` and the text is checked at three levels:
// exact wording for common codes, the general form for a longer list, and the warning for a code
// outside the table. The calls pass VI_NULL as the session, so no resource manager or instrument
// is needed. Success, warning and error codes go through the same path.
TEST(StatusDescTest, KnownCodesGiveTheirNameAndText) {
    struct Case {
        ViStatus status;
        const char *expected;
    };
    const Case cases[] = {
        {VI_SUCCESS, "VI_SUCCESS: Operation completed successfully."},
        {VI_ERROR_TMO, "VI_ERROR_TMO: Timeout expired before operation completed."},
        {VI_SUCCESS_TERM_CHAR,
         "VI_SUCCESS_TERM_CHAR: The specified termination character was read."},
        {VI_SUCCESS_MAX_CNT,
         "VI_SUCCESS_MAX_CNT: The number of bytes read is equal to the input count."},
        {VI_ERROR_RSRC_NFOUND,
         "VI_ERROR_RSRC_NFOUND: Insufficient location information or the device or resource is not "
         "present in the system."},
        {VI_ERROR_CONN_LOST,
         "VI_ERROR_CONN_LOST: The connection for the given session has been lost."},
        {VI_WARN_NSUP_BUF, "VI_WARN_NSUP_BUF: The specified buffer is not supported."},
    };
    for (const Case &c : cases) {
        // A fresh zeroed buffer per case keeps the text of the previous code from passing for this
        // one.
        ViChar desc[256] = {};
        EXPECT_EQ(viStatusDesc(VI_NULL, c.status, desc), VI_SUCCESS);
        EXPECT_STREQ(desc, c.expected);
    }
}

TEST(StatusDescTest, EveryCodeTheLibraryReturnsIsKnown) {
    // A code the library starts to return belongs in this list too, so that a missing description
    // is noticed here.
    const ViStatus codes[] = {
        VI_SUCCESS_EVENT_EN,
        VI_SUCCESS_EVENT_DIS,
        VI_SUCCESS_QUEUE_EMPTY,
        VI_SUCCESS_QUEUE_NEMPTY,
        VI_SUCCESS_NESTED_SHARED,
        VI_SUCCESS_NESTED_EXCLUSIVE,
        VI_SUCCESS_SYNC,
        VI_WARN_QUEUE_OVERFLOW,
        VI_WARN_CONFIG_NLOADED,
        VI_WARN_NULL_OBJECT,
        VI_WARN_UNKNOWN_STATUS,
        VI_ERROR_SYSTEM_ERROR,
        VI_ERROR_INV_OBJECT,
        VI_ERROR_RSRC_LOCKED,
        VI_ERROR_INV_EXPR,
        VI_ERROR_INV_RSRC_NAME,
        VI_ERROR_INV_ACC_MODE,
        VI_ERROR_INV_DEGREE,
        VI_ERROR_INV_JOB_ID,
        VI_ERROR_NSUP_ATTR,
        VI_ERROR_NSUP_ATTR_STATE,
        VI_ERROR_ATTR_READONLY,
        VI_ERROR_INV_LOCK_TYPE,
        VI_ERROR_INV_ACCESS_KEY,
        VI_ERROR_INV_EVENT,
        VI_ERROR_INV_MECH,
        VI_ERROR_HNDLR_NINSTALLED,
        VI_ERROR_INV_HNDLR_REF,
        VI_ERROR_INV_CONTEXT,
        VI_ERROR_NENABLED,
        VI_ERROR_ABORT,
        VI_ERROR_ALLOC,
        VI_ERROR_INV_MASK,
        VI_ERROR_IO,
        VI_ERROR_NSUP_OPER,
        VI_ERROR_USER_BUF,
        VI_ERROR_RSRC_BUSY,
        VI_ERROR_INV_PARAMETER,
        VI_ERROR_INV_PROT,
        VI_ERROR_SESN_NLOCKED,
        VI_ERROR_FILE_ACCESS,
        VI_ERROR_FILE_IO,
        VI_ERROR_NSUP_MECH,
        VI_ERROR_NPERMISSION,
    };
    for (ViStatus code : codes) {
        ViChar desc[256] = {};
        // VI_SUCCESS is what separates a known code from an unknown one, which gives
        // VI_WARN_UNKNOWN_STATUS. That warning is itself in the list and must be described with
        // VI_SUCCESS.
        EXPECT_EQ(viStatusDesc(VI_NULL, code, desc), VI_SUCCESS) << std::hex << code;
        const std::string text = desc;
        // `rfind` with position 0 can match at the start only, which makes it a prefix test.
        // Errors are negative and need the longer prefix; successes and warnings just need "VI_".
        EXPECT_EQ(text.rfind(code < 0 ? "VI_ERROR_" : "VI_", 0), 0u) << text;
        EXPECT_NE(text.find(": "), std::string::npos) << text;
    }
}

TEST(StatusDescTest, UnknownCodeIsReportedWithAWarning) {
    ViChar desc[256] = {};
    // The cast is needed because 0xBFFF7777 does not fit a signed 32-bit status as a positive
    // number; it becomes negative, like an error code.
    EXPECT_EQ(viStatusDesc(VI_NULL, static_cast<ViStatus>(0xBFFF7777), desc),
              VI_WARN_UNKNOWN_STATUS);
    EXPECT_NE(std::string(desc).find("Unknown status value"), std::string::npos);
    // A missing output buffer is refused, even for a code that is known.
    EXPECT_EQ(viStatusDesc(VI_NULL, VI_SUCCESS, nullptr), VI_ERROR_INV_PARAMETER);
}

} // namespace
