// Parameter and attribute elaborations and the composed description of a recorded error.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "session_errors.h"

namespace {

using errortest::ErrorInfo;
using errortest::takeError;

// The entry with a null text ends the table, which is passed on without a length.
const KvStatusTableEntry kDriverTable[] = {
    {KV_STATUS(0xBFFC2003u), "Instrument in incorrect state"},
    {0, nullptr},
};

// Gives KvCore_ErrorMessage the signature of a describing function and adds the driver's own
// codes. The 256 is a promise about message, which has no size here, so a caller must provide at
// least that many characters.
ViStatus describeWithDriverTable(ViSession io, ViStatus status, ViChar message[]) {
    return KvCore_ErrorMessage(io, status, message, 256, kDriverTable);
}

// Fails for any status and leaves an empty message, so the description has to stop at its first
// code.
ViStatus failingDescribe(ViSession, ViStatus, ViChar message[]) {
    message[0] = '\0';
    return KV_ERROR_NULL_POINTER;
}

TEST(ParamErrorCode, MapsPositionsOneToEightAndElseUnknownParameter) {
    struct Case {
        ViInt32 number;
        ViStatus code;
    };
    // Tests both ends of the range 1..8 and the numbers just outside it, 0 and 9; a negative
    // number is treated like these.
    for (Case c : {Case{1, VI_ERROR_PARAMETER1}, Case{2, VI_ERROR_PARAMETER2},
                   Case{8, VI_ERROR_PARAMETER8}, Case{0, KV_ERROR_INVALID_PARAMETER},
                   Case{9, KV_ERROR_INVALID_PARAMETER}, Case{-1, KV_ERROR_INVALID_PARAMETER}})
        EXPECT_EQ(KvCore_ParamErrorCode(c.number), c.code) << "parameter " << c.number;
}

struct ParamCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char *label;
    // Decides the form of the text and is also what must be recorded as the secondary code.
    ViStatus parameterCode;
    const char *name;
    // The elaboration that is already recorded when the parameter is added.
    const char *previous;
    const char *expected;
};

class ParamElaboration : public errortest::SessionTest,
                         public testing::WithParamInterface<ParamCase> {};

TEST_P(ParamElaboration, NamesParameterBeforePreviousText) {
    const ParamCase &c = GetParam();
    // The codes recorded first differ from those expected later, so the test shows that primary
    // and secondary are replaced while the old text is kept.
    KvCore_SetErrorInfo(io(), VI_TRUE, KV_ERROR_INSTRUMENT_STATUS, 7, c.previous);
    // The returned VI_SUCCESS speaks for the elaboration itself, not for the error passed in.
    EXPECT_EQ(KvCore_ElaborateParamError(io(), KV_ERROR_INVALID_VALUE, c.parameterCode, c.name),
              VI_SUCCESS);
    ErrorInfo info = takeError(io());
    EXPECT_EQ(info.primary, KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(info.secondary, c.parameterCode);
    EXPECT_EQ(info.elaboration, c.expected);
}

// A numbered code or KV_ERROR_INVALID_PARAMETER puts a sentence before the previous text; with
// another code the name goes behind it, or nothing is added when there is no name. The end of the
// result is trimmed, so an empty previous text leaves no line feed. The blank before " cause"
// stays because it is then inside the text.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParamElaboration,
    testing::Values(
        ParamCase{"NumberAndName", VI_ERROR_PARAMETER2, "Instance", "cause",
                  "Error related to function parameter no. 2 - 'Instance'.\ncause"},
        ParamCase{"UnknownNumberWithName", KV_ERROR_INVALID_PARAMETER, "Buffer", "cause",
                  "Error related to function parameter 'Buffer'.\ncause"},
        ParamCase{"NumberWithoutName", VI_ERROR_PARAMETER5, nullptr, "cause",
                  "Error related to function parameter no. 5.\ncause"},
        ParamCase{"NeitherNumberNorName", KV_ERROR_INVALID_PARAMETER, nullptr, "cause",
                  "Error related to unknown function parameter.\ncause"},
        ParamCase{"OtherCodeAppendsName", KV_ERROR_INVALID_VALUE, "Basic Packet Type", "cause",
                  "cause\nBasic Packet Type"},
        ParamCase{"OtherCodeWithoutName", KV_ERROR_INVALID_VALUE, nullptr, "cause", "cause"},
        ParamCase{"EmptyPreviousIsTrimmed", VI_ERROR_PARAMETER1, "Null address for Error Message",
                  "",
                  "Error related to function parameter no. 1 - 'Null address for Error Message'."},
        ParamCase{"SurroundingWhiteSpaceTrimmed", VI_ERROR_PARAMETER3, "Level", " cause \n",
                  "Error related to function parameter no. 3 - 'Level'.\n cause"}),
    [](const testing::TestParamInfo<ParamCase> &test) { return test.param.label; });

class ParamElaborationStore : public errortest::SessionTest {};

// The status decides: with VI_SUCCESS neither the given parameter code nor the name reaches the
// store, and the secondary code is still 7.
TEST_F(ParamElaborationStore, SuccessLeavesStoreAlone) {
    KvCore_SetErrorInfo(io(), VI_TRUE, KV_ERROR_INSTRUMENT_STATUS, 7, "cause");
    EXPECT_EQ(KvCore_ElaborateParamError(io(), VI_SUCCESS, VI_ERROR_PARAMETER2, "Instance"),
              VI_SUCCESS);
    ErrorInfo info = takeError(io());
    EXPECT_EQ(info.primary, KV_ERROR_INSTRUMENT_STATUS);
    EXPECT_EQ(info.secondary, 7);
    EXPECT_EQ(info.elaboration, "cause");
}

TEST_F(ParamElaborationStore, LongPreviousTextIsCutToTheStore) {
    // Fills the store completely apart from the terminator, so any text put before it must push
    // the end out.
    std::string previous(KV_ELABORATION_SIZE - 1, 'e');
    KvCore_SetErrorInfo(io(), VI_TRUE, KV_ERROR_INSTRUMENT_STATUS, 0, previous.c_str());
    KvCore_ElaborateParamError(io(), KV_ERROR_INVALID_VALUE, VI_ERROR_PARAMETER4, "Count");
    ErrorInfo info = takeError(io());
    const std::string head = "Error related to function parameter no. 4 - 'Count'.\n";
    // The length stays at the maximum and the new sentence is whole, so it is the old text that
    // loses its end.
    ASSERT_EQ(info.elaboration.size(), size_t{KV_ELABORATION_SIZE - 1});
    EXPECT_EQ(info.elaboration.substr(0, head.size()), head);
}

class AttributeElaboration : public errortest::SessionTest {};

TEST_F(AttributeElaboration, NamesAttributeAndTemplate) {
    struct Case {
        const KvAttrProperties *attr;
        const char *expected;
    };
    // The command part appears for an attribute that has a command, with "{instance}" left
    // unreplaced, and is absent for one that has none. A null attribute is shown as "<NULL>" and
    // is not an error.
    const Case cases[] = {
        {attribute(testsupport::kCenterFrequency),
         "Attribute 'Analyzer Center Frequency', SCPI cmd 'CONF:BLU:MEAS{instance}:RFS:FREQ' - "
         "Entered value 1 is out of allowed range 100000000..6000000000"},
        {attribute(KV_ATTR_RANGE_CHECK),
         "Attribute 'Range Check' - Entered value 1 is out of allowed range 100000000..6000000000"},
        {nullptr, "<NULL> - Entered value 1 is out of allowed range 100000000..6000000000"},
    };
    for (const Case &c : cases) {
        KvCore_ElaborateAttributeError(io(), c.attr, VI_TRUE, KV_ERROR_INVALID_VALUE, 3,
                                       "Entered value 1 is out of allowed range "
                                       "100000000..6000000000");
        ErrorInfo info = takeError(io());
        EXPECT_EQ(info.primary, KV_ERROR_INVALID_VALUE);
        EXPECT_EQ(info.secondary, 3);
        EXPECT_EQ(info.elaboration, c.expected);
    }
}

TEST_F(AttributeElaboration, LongTemplateIsCutAt254Characters) {
    // Works on a copy, so the attribute's own entry keeps its command. The long string must live
    // as long as the copy points to it.
    KvAttrProperties attr = *attribute(testsupport::kExpectedPower);
    std::string longTemplate(300, 'C');
    attr.command = longTemplate.c_str();
    KvCore_ElaborateAttributeError(io(), &attr, VI_TRUE, KV_ERROR_INVALID_VALUE, 0, "detail");
    // The limit counts the whole command part: its opening takes 12 characters, which leaves 242
    // of the 300. The closing quote falls to the cut as well.
    std::string commandPart = ", SCPI cmd '" + std::string(254 - 12, 'C');
    EXPECT_EQ(takeError(io()).elaboration,
              "Attribute 'Analyzer Expected Nominal Power'" + commandPart + " - detail");
}

TEST_F(AttributeElaboration, WithoutOverwriteKeepsEarlierError) {
    KvCore_SetErrorInfo(io(), VI_TRUE, KV_ERROR_INSTRUMENT_STATUS, 0, "first");
    // VI_FALSE means that a recorded error wins, so neither the code nor the text of this later
    // one is stored.
    KvCore_ElaborateAttributeError(io(), nullptr, VI_FALSE, KV_ERROR_INVALID_VALUE, 0, "later");
    ErrorInfo info = takeError(io());
    EXPECT_EQ(info.primary, KV_ERROR_INSTRUMENT_STATUS);
    EXPECT_EQ(info.elaboration, "first");
}

class ErrorDescription : public errortest::SessionTest {
protected:
    // Runs the description with the driver's table unless a test passes another function, and
    // returns its status with the text as a string.
    ViStatus describe(ViSession io, ViStatus *primary, std::string *text,
                      KvDescribeStatusPtr describing = describeWithDriverTable) {
        char buffer[KV_ELABORATION_SIZE];
        // Filled with 'x' so that a missing terminator or an untouched buffer shows up in the
        // text.
        std::memset(buffer, 'x', sizeof buffer);
        ViStatus status =
            KvCore_GetErrorDescription(io, describing, primary, sizeof buffer, buffer);
        *text = buffer;
        return status;
    }
};

TEST_F(ErrorDescription, ParameterErrorGivesThreeLinesThenNothing) {
    // The range check records the third part of the text, the value and its range; the next call
    // puts the parameter's name before it and sets the secondary code.
    ViStatus status = InvalidViInt32Range(io(), 17, 1, 16);
    ASSERT_EQ(status, KV_ERROR_INVALID_PARAMETER);
    KvCore_ElaborateParamError(io(), status, KvCore_ParamErrorCode(2), "Instance");

    ViStatus primary = 0;
    std::string text;
    EXPECT_EQ(describe(io(), &primary, &text), VI_SUCCESS);
    EXPECT_EQ(primary, KV_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(text,
              "Primary Error: (Hex 0xBFFC000F) Invalid parameter.\n"
              "Secondary Error: (Hex 0xBFFC0002) Parameter 2 out of range, or error trying to "
              "set it.\n"
              "Elaboration: Error related to function parameter no. 2 - 'Instance'.\n"
              "InvalidViInt32Range: value 17 is out of allowed range 1..16");

    // Preset to a value other than 0, so the check shows that the second call writes it. Reading
    // the description has emptied the store, and the second one finds no error.
    primary = 1;
    EXPECT_EQ(describe(io(), &primary, &text), VI_SUCCESS);
    EXPECT_EQ(primary, 0);
    EXPECT_EQ(text, "");
}

TEST_F(ErrorDescription, ResultIsThatOfTheLastDescription) {
    struct Case {
        ViStatus primary;
        ViStatus secondary;
        const char *elaboration;
        ViStatus result;
        const char *text;
    };
    // An unknown primary code alone gives the warning, but a known secondary code described after
    // it turns the result into VI_SUCCESS. The elaboration has no influence on the result. A
    // secondary code of 0 and an empty elaboration leave out their lines, so such a text ends with
    // a line feed.
    const Case cases[] = {
        {KV_STATUS(0xBFFC2003u), 0, "", VI_SUCCESS,
         "Primary Error: (Hex 0xBFFC2003) Instrument in incorrect state\n"},
        {KV_STATUS(0x8FFF1234u), 0, "why", VI_WARN_UNKNOWN_STATUS,
         "Primary Error: (Hex 0x8FFF1234) The status code passed to the operation could not "
         "be interpreted.\nElaboration: why"},
        {KV_STATUS(0x8FFF1234u), KV_ERROR_UNEXPECTED_RESPONSE, "", VI_SUCCESS,
         "Primary Error: (Hex 0x8FFF1234) The status code passed to the operation could not "
         "be interpreted.\nSecondary Error: (Hex 0xBFFC0059) Unexpected response from the "
         "instrument.\n"},
    };
    for (const Case &c : cases) {
        KvCore_SetErrorInfo(io(), VI_TRUE, c.primary, c.secondary, c.elaboration);
        ViStatus primary = 0;
        std::string text;
        EXPECT_EQ(describe(io(), &primary, &text), c.result);
        EXPECT_EQ(primary, c.primary);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(ErrorDescription, FailingDescribingFunctionEndsWithItsStatus) {
    KvCore_SetErrorInfo(io(), VI_TRUE, KV_ERROR_INVALID_VALUE, 0, "why");
    ViStatus primary = 0;
    std::string text;
    // The function's own status is passed on and the text stays empty, although the elaboration
    // "why" was recorded.
    EXPECT_EQ(describe(io(), &primary, &text, failingDescribe), KV_ERROR_NULL_POINTER);
    EXPECT_EQ(text, "");
}

TEST_F(ErrorDescription, TextIsCutToTheCallerBuffer) {
    KvCore_SetErrorInfo(io(), VI_TRUE, KV_ERROR_INVALID_VALUE, 0, "why");
    // Larger than the size of 10 given to the call, so a write beyond that size can be seen
    // without leaving the array.
    char small[16];
    std::memset(small, 'x', sizeof small);
    EXPECT_EQ(KvCore_GetErrorDescription(io(), describeWithDriverTable, nullptr, 10, small),
              VI_SUCCESS);
    // Nine characters and the terminator fill the 10 bytes. The primary pointer is null in this
    // call, which is allowed.
    EXPECT_STREQ(small, "Primary E");
    EXPECT_EQ(small[10], 'x');
}

TEST_F(ErrorDescription, SessionlessErrorIsReadWithNullHandle) {
    // Errors without a session go to a store that belongs to no test's session, so it is emptied
    // first in case an earlier error is still there.
    KvCore_ClearErrorInfo(VI_NULL);
    ASSERT_EQ(InvalidNullPointer(VI_NULL, nullptr), KV_ERROR_INVALID_PARAMETER);
    ViStatus primary = 0;
    std::string text;
    EXPECT_EQ(describe(VI_NULL, &primary, &text), VI_SUCCESS);
    EXPECT_EQ(primary, KV_ERROR_INVALID_PARAMETER);
    // There is no secondary line, as no parameter position was added to this error.
    EXPECT_EQ(text, "Primary Error: (Hex 0xBFFC000F) Invalid parameter.\n"
                    "Elaboration: InvalidNullPointer: parameter pointer is NULL");
}

} // namespace
