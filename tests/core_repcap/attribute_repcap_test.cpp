// Which repeated capabilities an attribute uses, and the ids it offers for each.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "session_errors.h"

namespace {

using errortest::ErrorInfo;
using errortest::takeError;
using namespace testsupport;

// Each test calls a lookup on the session from io() and, where it fails, passes the status and
// text it should have recorded to expectError.
class AttributeRepCaps : public errortest::SessionTest {
protected:
    // Reads the session's recorded error and compares all three parts. It is called after each
    // failure and before the next one, because template expansion, for one, keeps an earlier
    // recorded error over a later one.
    void expectError(ViStatus primary, const std::string &elaboration) {
        ErrorInfo info = takeError(io());
        EXPECT_EQ(info.primary, primary);
        EXPECT_EQ(info.secondary, 0);
        EXPECT_EQ(info.elaboration, elaboration);
    }
};

TEST_F(AttributeRepCaps, IdsAreThePlaceholderNamesThatFit) {
    struct Case {
        ViAttr id;
        const char *templateOverride;
        ViInt32 bufferSize;
        const char *ids;
    };
    // A name is accounted for together with a comma after it, even when it is the last.
    // "instance," takes 9 bytes and "Segment," 8, so with the terminator both need 18, although
    // the finished text and its terminator fill only 17. A name that does not fit is left out
    // whole. An unclosed "{open" contributes no name, while "{}" contributes an empty one, hence
    // the leading comma in ",instance".
    const Case cases[] = {
        {kSegmentMsc, nullptr, 64, "instance,Segment"},
        {kSegmentMsc, nullptr, 18, "instance,Segment"},
        {kSegmentMsc, nullptr, 17, "instance"}, // "Segment," and the terminator must fit
        {kSegmentMsc, nullptr, 10, "instance"},
        {kSegmentMsc, nullptr, 9, ""},
        {kResultView, nullptr, 64, "instance,Result"},
        {kCenterFrequency, nullptr, 64, "instance"},
        {kSegmentMsc, "*RST", 64, ""},
        {kSegmentMsc, "A{instance}B{open", 64, "instance"},
        {kSegmentMsc, "{}{instance}", 64, ",instance"},
        {kSegmentMsc, nullptr, 1, ""},
    };
    for (const Case &c : cases) {
        // A copy of the record, so that replacing the command does not change the attribute that
        // other cases look up.
        KvAttrProperties attr = *attribute(c.id);
        if (c.templateOverride) attr.command = c.templateOverride;
        char buffer[64];
        // The filler leaves no stray terminator in the buffer, so a case that expects "" passes
        // only if the call writes one.
        std::memset(buffer, 'x', sizeof buffer);
        // Leaving names out is not an error: even a size of 1 returns success with an empty
        // string.
        EXPECT_EQ(KvCore_GetAttributeRepCapIDs(io(), &attr, c.bufferSize, buffer), VI_SUCCESS);
        EXPECT_STREQ(buffer, c.ids) << attr.command << " into " << c.bufferSize << " bytes";
    }
}

TEST_F(AttributeRepCaps, IdsNeedRepCapAttributeAndBuffer) {
    char buffer[64];
    // The command of kVerbatim does contain "{instance}", so the refusal comes from the
    // attribute's properties and not from a lack of placeholders.
    EXPECT_EQ(KvCore_GetAttributeRepCapIDs(io(), attribute(kVerbatim), sizeof buffer, buffer),
              KV_ERROR_NOT_REPCAP_ATTRIBUTE);
    expectError(KV_ERROR_NOT_REPCAP_ATTRIBUTE, "");
    EXPECT_EQ(KvCore_GetAttributeRepCapIDs(io(), attribute(kSegmentMsc), 64, nullptr),
              KV_ERROR_NULL_POINTER);
    expectError(KV_ERROR_NULL_POINTER, "");
}

TEST_F(AttributeRepCaps, CheckTellsWhetherAttributeUsesRow) {
    EXPECT_EQ(KvCoreInt_CheckAttributeRepCap(io(), repCapRow("Segment"), attribute(kSegmentMsc)),
              VI_SUCCESS);
    // A successful check must leave the session without a recorded error.
    EXPECT_EQ(takeError(io()).primary, 0);

    EXPECT_EQ(
        KvCoreInt_CheckAttributeRepCap(io(), repCapRow("Segment"), attribute(kCenterFrequency)),
        KV_ERROR_REPCAP_NOT_ALLOWED);
    // The text quotes the attribute's own list, which for kCenterFrequency holds just "instance".
    expectError(KV_ERROR_REPCAP_NOT_ALLOWED,
                "Required repCapNameId 'Segment' is not in the attribute's list of repCapIDs "
                "'instance'");

    EXPECT_EQ(KvCoreInt_CheckAttributeRepCap(io(), repCapRow("instance"), attribute(kVerbatim)),
              KV_ERROR_NOT_REPCAP_ATTRIBUTE);
    expectError(KV_ERROR_NOT_REPCAP_ATTRIBUTE,
                "Attribute has no repCaps allowed (property usercaps is FALSE)");

    // The copy still allows repeated capabilities but its new command has no placeholder. That
    // gives a status of its own, distinct from the one for an attribute that allows none.
    KvAttrProperties plain = *attribute(kCenterFrequency);
    plain.command = "CONF:BLU:MEAS:RFS:FREQ";
    EXPECT_EQ(KvCoreInt_CheckAttributeRepCap(io(), repCapRow("instance"), &plain),
              KV_ERROR_NO_REPCAP_STRINGS);
    expectError(KV_ERROR_NO_REPCAP_STRINGS,
                "Attribute has empty RepCaps list, required repCapNameId: 'instance'");
}

TEST_F(AttributeRepCaps, IdNamesListWholeIdList) {
    char buffer[256];
    EXPECT_EQ(
        KvCore_GetAttributeRepCapIdNames(io(), kSegmentMsc, "instance", sizeof buffer, buffer),
        VI_SUCCESS);
    EXPECT_STREQ(buffer, "i1,i2,i3,i4,i5,i6,i7,i8,i9,i10,i11,i12,i13,i14,i15,i16");
    // Twelve bytes hold 11 characters and the terminator, so the list is cut in the middle of its
    // second id and the call still succeeds. This differs from KvCore_GetAttributeRepCapIDs, which
    // drops whole names.
    EXPECT_EQ(KvCore_GetAttributeRepCapIdNames(io(), kResultView, "Result", 12, buffer),
              VI_SUCCESS);
    EXPECT_STREQ(buffer, "resDEVM,res");
}

TEST_F(AttributeRepCaps, NameGivesOneIdOfTheList) {
    char buffer[16];
    // The index is 0-based while the ids count from 1, so 47 is the last of the 48 segments and
    // gives "s48".
    EXPECT_EQ(
        KvCore_GetAttributeRepCapName(io(), kSegmentMsc, "Segment", 47, sizeof buffer, buffer),
        VI_SUCCESS);
    EXPECT_STREQ(buffer, "s48");
    EXPECT_EQ(
        KvCore_GetAttributeRepCapName(io(), kSegmentMsc, "Segment", 48, sizeof buffer, buffer),
        KV_ERROR_INDEX_OUT_OF_RANGE);
    expectError(KV_ERROR_INDEX_OUT_OF_RANGE,
                "GetRepCapNameAtIndex: 0-based index 48 is out of range. Valid range: 0..47 "
                "(RepCapName count is 48)");
}

TEST_F(AttributeRepCaps, LookupsFailWithTheFirstFailure) {
    struct Case {
        ViAttr id;
        const char *repCap;
        ViStatus status;
        const char *elaboration;
    };
    // The cases follow the order of the checks: attribute first, then row, then whether the
    // attribute uses that row. "foo" is also absent from the list of kSegmentMsc, yet the unknown
    // row is what gets reported. "Segment" is a known row, so it gets as far as the last check.
    const Case cases[] = {
        {1159999, "instance", KV_ERROR_INVALID_ATTRIBUTE,
         "Attribute not found in the attributes table"},
        {kSegmentMsc, "foo", KV_ERROR_UNKNOWN_CHANNEL_NAME,
         "FindRepCap: repCapNameId 'foo' not found"},
        {kCenterFrequency, "Segment", KV_ERROR_REPCAP_NOT_ALLOWED,
         "Required repCapNameId 'Segment' is not in the attribute's list of repCapIDs "
         "'instance'"},
    };
    for (const Case &c : cases) {
        char buffer[64];
        EXPECT_EQ(KvCore_GetAttributeRepCapIdNames(io(), c.id, c.repCap, sizeof buffer, buffer),
                  c.status);
        expectError(c.status, c.elaboration);
        // Index 0 exists in the lists used here, so a failure comes from the shared checks and
        // must match that of the id list lookup in both status and text.
        EXPECT_EQ(KvCore_GetAttributeRepCapName(io(), c.id, c.repCap, 0, sizeof buffer, buffer),
                  c.status);
        expectError(c.status, c.elaboration);
    }
}

} // namespace
