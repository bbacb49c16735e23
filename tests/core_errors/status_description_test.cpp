// Status texts: the core table, VISA's descriptions as second source, a driver's table last.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "errors/internal.h"
#include "kvcore/kvcore.h"
#include "scripted/scripted.h"

namespace {

// Checks how a status code becomes text at three levels: the lookup in the core table,
// KvCore_StatusDescription, and KvCore_ErrorMessage, which also searches a table passed in by a
// driver. Two parameterized suites run rows of code, expected text and expected result, while the
// plain tests cover the core table itself and the limits of the output buffer. A code that no
// source knows still yields a text, but the result is then VI_WARN_UNKNOWN_STATUS. The driver
// table below is passed as a bare pointer without a count, so its last row, with a null text, has
// to stay.
const KvStatusTableEntry kDriverTable[] = {
    {KV_STATUS(0x3FFC2001u), "Reliability indicator is not OK"},
    {KV_STATUS(0xBFFC2003u), "Instrument in incorrect state"},
    {0, nullptr},
};

// Expected together with VI_WARN_UNKNOWN_STATUS in both suites, which holds the two functions to
// the same wording.
constexpr const char *kUninterpretable =
    "The status code passed to the operation could not be interpreted.";

// The label becomes part of the test name, so it must be unique within the suite and made of
// letters, digits and underscores.
struct DescriptionCase {
    const char *label;
    ViStatus status;
    const char *text;
    ViStatus result;
};

class StatusDescription : public testing::TestWithParam<DescriptionCase> {};

TEST_P(StatusDescription, GivesTextAndResult) {
    scripted::Script script; // VISA's descriptions come from the scripted library
    char buffer[256];
    // With no zero byte left in the buffer, the text comparison below can pass only if the call
    // wrote its own terminator.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(KvCore_StatusDescription(GetParam().status, sizeof buffer, buffer),
              GetParam().result);
    EXPECT_STREQ(buffer, GetParam().text);
}

// The rows walk through the sources. VI_ERROR_TMO is expected without its symbolic name, while
// VI_SUCCESS_MAX_CNT keeps its name in front of the text. Code 0xBFFC2003 has a text in
// kDriverTable but counts as unknown here, because this call takes no driver table.
INSTANTIATE_TEST_SUITE_P(
    Sources, StatusDescription,
    testing::Values(
        DescriptionCase{"Success", 0, "The call was successful.", VI_SUCCESS},
        DescriptionCase{"FirstError", KV_ERROR_CANNOT_RECOVER, "Unrecoverable failure.",
                        VI_SUCCESS},
        DescriptionCase{"QuotedText", KV_STATUS(0xBFFC004Eu),
                        "You cannot create a configuration file named \"kv.ini\". That "
                        "filename is reserved.",
                        VI_SUCCESS},
        DescriptionCase{"Parameter3", VI_ERROR_PARAMETER3,
                        "Parameter 3 out of range, or error trying to set it.", VI_SUCCESS},
        DescriptionCase{"Warning", KV_WARN_REVISION_QUERY_NOT_SUPPORTED,
                        "Revision query not supported.", VI_SUCCESS},
        DescriptionCase{"OptionNameWarning", KV_WARN_OPTION_UNKNOWN_NAME,
                        "The option string parameter contains an entry with an unknown option "
                        "name.",
                        VI_SUCCESS},
        DescriptionCase{"OptionValueWarning", KV_WARN_OPTION_UNKNOWN_VALUE,
                        "The option string parameter contains an entry with an unknown option "
                        "value.",
                        VI_SUCCESS},
        DescriptionCase{"LastEntry", KV_ERROR_ALLOC,
                        "Allocation or re-allocation of memory resource failed", VI_SUCCESS},
        DescriptionCase{"VisaErrorWithoutSymbolicName", VI_ERROR_TMO,
                        "Timeout expired before operation completed.", VI_SUCCESS},
        DescriptionCase{"VisaCompletionKeepsItsName", VI_SUCCESS_MAX_CNT,
                        "VI_SUCCESS_MAX_CNT: The number of bytes read is equal to the input "
                        "count.",
                        VI_SUCCESS},
        DescriptionCase{"DriverCodeUnknownToCore", KV_STATUS(0xBFFC2003u), kUninterpretable,
                        VI_WARN_UNKNOWN_STATUS},
        DescriptionCase{"Unknown", KV_STATUS(0x12345678), kUninterpretable,
                        VI_WARN_UNKNOWN_STATUS}),
    [](const testing::TestParamInfo<DescriptionCase> &test) { return test.param.label; });

TEST(CoreStatusTable, FindsEveryEntryByItsCode) {
    KvStatusTableView table = KvCoreInt_CoreStatusTable();
    // Adding or removing a core entry means changing this number too. The check is fatal because
    // the code below indexes entries[0] and entries[count - 1].
    ASSERT_EQ(table.count, 149u);
    std::set<ViStatus> codes;
    for (size_t i = 0; i < table.count; ++i) {
        // insert() reports false in second when the code was already in the set, which is how a
        // duplicate shows up.
        EXPECT_TRUE(codes.insert(table.entries[i].status).second)
            << "code 0x" << std::hex << table.entries[i].status << " appears twice";
        ASSERT_NE(table.entries[i].text, nullptr);
        EXPECT_NE(table.entries[i].text[0], '\0');
        // Two character pointers are compared by address here, so the lookup must return the
        // table's own string and not a copy.
        EXPECT_EQ(KvCoreInt_FindCoreStatusText(table.entries[i].status), table.entries[i].text)
            << "entry " << i;
    }
    EXPECT_EQ(table.entries[0].status, VI_SUCCESS);
    EXPECT_EQ(table.entries[table.count - 1].status, KV_ERROR_ALLOC);
    // The parameter codes are consecutive: n = 3 gives VI_ERROR_PARAMETER1 + 2, which is
    // VI_ERROR_PARAMETER3. The expected value is a std::string, so this comparison is by content.
    for (int n = 1; n <= 8; ++n) {
        std::string expected =
            "Parameter " + std::to_string(n) + " out of range, or error trying to set it.";
        EXPECT_EQ(KvCoreInt_FindCoreStatusText(VI_ERROR_PARAMETER1 + n - 1), expected);
    }
    // Both session-handle codes carry the same text; the search order keeps them apart.
    EXPECT_STREQ(KvCoreInt_FindCoreStatusText(KV_STATUS(0xBFFC1198u)),
                 "The session handle is not valid.");
    // The lookup itself answers a miss with null. The fallback text seen in the suites is added
    // above this level.
    EXPECT_EQ(KvCoreInt_FindCoreStatusText(KV_STATUS(0xBFFC0009u)), nullptr);
}

TEST(StatusDescriptionBuffer, IsCutAndNeverOverrun) {
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    // Size 8 leaves room for seven characters and the terminator at index 7, so "Invalid" fits
    // exactly and buffer[8] is the first byte that must stay untouched.
    EXPECT_EQ(KvCore_StatusDescription(KV_ERROR_INVALID_PARAMETER, 8, buffer), VI_SUCCESS);
    EXPECT_STREQ(buffer, "Invalid");
    EXPECT_EQ(buffer[8], 'x');

    // With size 0 not even a terminator may be written, and a null buffer is tolerated although
    // the size says 16. Both still report success.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(KvCore_StatusDescription(KV_ERROR_INVALID_PARAMETER, 0, buffer), VI_SUCCESS);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(KvCore_StatusDescription(KV_ERROR_INVALID_PARAMETER, 16, nullptr), VI_SUCCESS);
}

struct MessageCase {
    const char *label;
    ViStatus status;
    const KvStatusTableEntry *driverTable;
    const char *text;
    ViStatus result;
};

class ErrorMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(ErrorMessage, SearchesDriverTableOnlyForUnknownCodes) {
    scripted::Script script;
    // The old content must be replaced in each row, also when the code is unknown.
    char buffer[256] = "stale";
    // The handle need not belong to a session.
    EXPECT_EQ(KvCore_ErrorMessage(VI_NULL, GetParam().status, buffer, sizeof buffer,
                                  GetParam().driverTable),
              GetParam().result);
    EXPECT_STREQ(buffer, GetParam().text);
}

// DriverError and NoDriverTable use the same code and differ only in the table, which shows where
// the text comes from. UnknownEverywhere has to run through the whole driver table and stop at its
// closing row.
INSTANTIATE_TEST_SUITE_P(
    Tables, ErrorMessage,
    testing::Values(MessageCase{"CoreCode", VI_ERROR_PARAMETER1, kDriverTable,
                                "Parameter 1 out of range, or error trying to set it.", VI_SUCCESS},
                    MessageCase{"DriverError", KV_STATUS(0xBFFC2003u), kDriverTable,
                                "Instrument in incorrect state", VI_SUCCESS},
                    MessageCase{"DriverWarning", KV_STATUS(0x3FFC2001u), kDriverTable,
                                "Reliability indicator is not OK", VI_SUCCESS},
                    MessageCase{"UnknownEverywhere", KV_STATUS(0x12345678), kDriverTable,
                                kUninterpretable, VI_WARN_UNKNOWN_STATUS},
                    MessageCase{"NoDriverTable", KV_STATUS(0xBFFC2003u), nullptr, kUninterpretable,
                                VI_WARN_UNKNOWN_STATUS}),
    [](const testing::TestParamInfo<MessageCase> &test) { return test.param.label; });

} // namespace
