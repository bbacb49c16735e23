// Template expansion: placeholders filled from the session's repeated-capability table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "session_errors.h"

namespace {

using errortest::takeError;

// Status and text are kept side by side because a failed expansion can still return text.
struct Expansion {
    ViStatus status;
    std::string command; // "<null>" when no text was returned
};

class CommandBuilding : public errortest::SessionTest {
protected:
    // The command text is allocated for the caller, who must release it with free, also after a
    // failure. The unique_ptr does so on return, once the text has been copied into the result.
    Expansion build(const KvAttrProperties *attr, const char *selector,
                    const char *override = nullptr) {
        ViChar *text = nullptr;
        ViStatus status = Kv_BuildAttrCommandString(io(), attr, selector, override, &text);
        std::unique_ptr<ViChar, decltype(&std::free)> owned(text, &std::free);
        return {status, text ? text : "<null>"};
    }
    // Passes the text as an override on the record of kSegmentMsc. The record's own command is
    // then ignored, but its permission to use repeated capabilities still applies, without which
    // the braces would stay as they are.
    Expansion build(const char *templateText, const char *selector) {
        return build(attribute(testsupport::kSegmentMsc), selector, templateText);
    }
};

// The label becomes the last part of the generated test name, so it must be unique within the
// suite and consist of letters, digits or underscores.
struct ExpansionCase {
    const char *label;
    const char *templateText;
    const char *selector;
    const char *expected;
};

class Expands : public CommandBuilding, public testing::WithParamInterface<ExpansionCase> {};

// The error check matters for selectors whose ids match nothing: falling back to the first
// fragment counts as success and records nothing.
TEST_P(Expands, FillsEveryPlaceholder) {
    Expansion result = build(GetParam().templateText, GetParam().selector);
    EXPECT_EQ(result.status, VI_SUCCESS);
    EXPECT_EQ(result.command, GetParam().expected);
    EXPECT_EQ(takeError(io()).primary, 0);
}

constexpr const char *kSegmentTemplate = "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:MSC";

// Each placeholder takes the first selector id found in its own capability's list, or the first
// fragment if none is. With "i3,s7,i9", {instance} finds i3 and gives 3, {Segment} skips i3 and
// gives 7, and i9 is not used. With "i17,s48", i17 is past the 16 instances, so {instance} gives
// 1. Ten placeholders at most are filled: of eleven, ten become 7 and the last is copied as text.
// An unclosed brace is also copied unchanged.
INSTANTIATE_TEST_SUITE_P(
    Selectors, Expands,
    testing::Values(
        ExpansionCase{"InstanceAndSegment", kSegmentTemplate, "i2,s5",
                      "CONF:BLU:MEAS2:MEV:LIST:SEGM5:RES:MSC"},
        ExpansionCase{"OrderOfIdsDoesNotMatter", kSegmentTemplate, "s5,i2",
                      "CONF:BLU:MEAS2:MEV:LIST:SEGM5:RES:MSC"},
        ExpansionCase{"NullSelectorTakesFirstElements", kSegmentTemplate, nullptr,
                      "CONF:BLU:MEAS1:MEV:LIST:SEGM1:RES:MSC"},
        ExpansionCase{"EmptySelectorTakesFirstElements", kSegmentTemplate, "",
                      "CONF:BLU:MEAS1:MEV:LIST:SEGM1:RES:MSC"},
        ExpansionCase{"MissingIdTakesFirstFragment", kSegmentTemplate, "s5",
                      "CONF:BLU:MEAS1:MEV:LIST:SEGM5:RES:MSC"},
        ExpansionCase{"IdInNoListTakesFirstFragment", kSegmentTemplate, "i17,s48",
                      "CONF:BLU:MEAS1:MEV:LIST:SEGM48:RES:MSC"},
        ExpansionCase{"FirstIdOfOneCapabilityWins", kSegmentTemplate, "i3,s7,i9",
                      "CONF:BLU:MEAS3:MEV:LIST:SEGM7:RES:MSC"},
        ExpansionCase{"IdsAreCaseSensitive", kSegmentTemplate, "I2,S5",
                      "CONF:BLU:MEAS1:MEV:LIST:SEGM1:RES:MSC"},
        ExpansionCase{"IdsAreWholeElements", kSegmentTemplate, "i1,s4",
                      "CONF:BLU:MEAS1:MEV:LIST:SEGM4:RES:MSC"},
        ExpansionCase{"ResultView", "CONF:BLU:MEAS{instance}:MEV:RES:{Result}", "i1,resDEVM",
                      "CONF:BLU:MEAS1:MEV:RES:DEVM"},
        ExpansionCase{"ResultFragmentDiffersFromId", "CONF:BLU:MEAS{instance}:MEV:RES:{Result}",
                      "i16,resSGACP", "CONF:BLU:MEAS16:MEV:RES:SGAC"},
        ExpansionCase{"FixedArgumentText", "CONF:BLU:MEAS{instance}:DISP MEV,", "i4",
                      "CONF:BLU:MEAS4:DISP MEV,"},
        ExpansionCase{"NoPlaceholder", "*RST", "i4", "*RST"},
        ExpansionCase{"UnclosedBraceStays", "CONF:BLU:MEAS{instance", "i4",
                      "CONF:BLU:MEAS{instance"},
        ExpansionCase{"UnclosedLaterBraceStays", "{instance}:{Segment", "i3,s2", "3:{Segment"},
        ExpansionCase{"EleventhPlaceholderStays",
                      "{instance}{instance}{instance}{instance}{instance}{instance}{instance}"
                      "{instance}{instance}{instance}{instance}",
                      "i7", "7777777777{instance}"}),
    [](const testing::TestParamInfo<ExpansionCase> &test) { return test.param.label; });

TEST_F(CommandBuilding, UsesRecordTemplateUnlessOverridden) {
    const KvAttrProperties *frequency = attribute(testsupport::kCenterFrequency);
    EXPECT_EQ(build(frequency, "i3").command, "CONF:BLU:MEAS3:RFS:FREQ");
    // The override replaces the whole template, here to add the question mark, and is expanded
    // with the same selector.
    EXPECT_EQ(build(frequency, "i3", "CONF:BLU:MEAS{instance}:RFS:FREQ?").command,
              "CONF:BLU:MEAS3:RFS:FREQ?");
}

// A record that does not allow repeated capabilities is copied verbatim. Its braces are plain
// text, the selector has no effect, and the call succeeds.
TEST_F(CommandBuilding, RecordWithoutRepCapsKeepsBraces) {
    Expansion result = build(attribute(testsupport::kVerbatim), "i3");
    EXPECT_EQ(result.status, VI_SUCCESS);
    EXPECT_EQ(result.command, "CONF:{instance}:VERB");
}

// A record with no command returns an allocated empty string and not a null pointer, which build
// would show as "<null>".
TEST_F(CommandBuilding, RecordWithoutCommandGivesEmptyText) {
    Expansion result = build(attribute(KV_ATTR_RANGE_CHECK), "i3");
    EXPECT_EQ(result.status, VI_SUCCESS);
    EXPECT_EQ(result.command, "");
}

// Expansion runs from left to right and stops at the first failure. {instance} has already become
// 2 when {foo} is not found, and the rest of the template follows unexpanded. The caller therefore
// owns a text even though the status is an error.
TEST_F(CommandBuilding, UnknownRepCapFailsAndReturnsTextSoFar) {
    Expansion result = build("CONF:BLU:MEAS{instance}:X{foo}", "i2");
    EXPECT_EQ(result.status, KV_ERROR_UNKNOWN_CHANNEL_NAME);
    EXPECT_EQ(result.command, "CONF:BLU:MEAS2:X{foo}");
    errortest::ErrorInfo info = takeError(io());
    EXPECT_EQ(info.primary, KV_ERROR_UNKNOWN_CHANNEL_NAME);
    EXPECT_EQ(info.secondary, 0);
    EXPECT_EQ(info.elaboration, "FindRepCap: repCapNameId 'foo' not found");
}

// Empty braces pass an empty name to the row lookup, which treats it like a null one, so the
// status differs from that of an unknown name.
TEST_F(CommandBuilding, EmptyPlaceholderNameFailsAsNullName) {
    Expansion result = build("CONF{}", "i2");
    EXPECT_EQ(result.status, KV_ERROR_NULL_POINTER);
    EXPECT_EQ(takeError(io()).elaboration, "FindRepCap: repCapNameId is NULL or empty");
}

// The returned status describes the new failure, while the session keeps the error recorded first.
// A caller that reads only the session's record would see the older one.
TEST_F(CommandBuilding, RepCapFailureKeepsEarlierError) {
    KvCore_SetErrorInfo(io(), VI_TRUE, KV_ERROR_INSTRUMENT_STATUS, 0, "earlier");
    EXPECT_EQ(build("X{foo}", nullptr).status, KV_ERROR_UNKNOWN_CHANNEL_NAME);
    EXPECT_EQ(takeError(io()).elaboration, "earlier");
}

TEST_F(CommandBuilding, SessionWithoutTableFindsNoRepCap) {
    // Rows, count and flag are changed together so that the record stays consistent. A session
    // without a table then fails like one that lacks the row, at the first placeholder,
    // {instance}.
    record()->repCaps.clear();
    record()->repCapCount = 0;
    record()->hasRepCapTable = false;
    EXPECT_EQ(build(kSegmentTemplate, "i2,s5").status, KV_ERROR_UNKNOWN_CHANNEL_NAME);
    EXPECT_EQ(takeError(io()).elaboration, "FindRepCap: repCapNameId 'instance' not found");
}

TEST_F(CommandBuilding, LongFragmentsGrowTheCommand) {
    std::string longFragment(100, 'L');
    // The id l2 is second in its list and so selects the second fragment, the one of 100
    // characters.
    record()->repCaps.push_back(KvRepCapRow{"Long", "l1,l2", "x," + longFragment});
    // The count is stored apart from the rows and must be raised with each row added.
    ++record()->repCapCount;
    std::string expected;
    std::string templateText;
    // Each round adds 18 characters of template but 103 of result. Three rounds turn 54 characters
    // into 309, so a buffer sized from the template alone would be too small.
    for (int i = 0; i < 3; ++i) {
        templateText += "{Long}:{instance}:";
        expected += longFragment + ":9:";
    }
    Expansion result = build(templateText.c_str(), "l2,i9");
    EXPECT_EQ(result.status, VI_SUCCESS);
    EXPECT_EQ(result.command, expected);
}

// A single fragment is limited to 254 characters. The 300 of this row are cut without an error,
// and the text after the placeholder still follows, which makes 256 characters with the angle
// brackets.
TEST_F(CommandBuilding, FragmentIsCutTo254Characters) {
    record()->repCaps.push_back(KvRepCapRow{"Huge", "h1", std::string(300, 'H')});
    ++record()->repCapCount;
    Expansion result = build("<{Huge}>", nullptr);
    EXPECT_EQ(result.status, VI_SUCCESS);
    EXPECT_EQ(result.command, "<" + std::string(254, 'H') + ">");
}

TEST_F(CommandBuilding, NullRecordOrOutputFails) {
    // The cast picks the overload that takes a record, since a bare nullptr would fit both
    // overloads and not compile.
    EXPECT_EQ(build(static_cast<const KvAttrProperties *>(nullptr), "i1").status,
              KV_ERROR_NULL_POINTER);
    EXPECT_EQ(Kv_BuildAttrCommandString(io(), attribute(testsupport::kCenterFrequency), "i1",
                                        nullptr, nullptr),
              KV_ERROR_NULL_POINTER);
}

// These tests resolve one capability at a time, without a template around it.
class Resolve : public errortest::SessionTest {};

TEST_F(Resolve, FoundFlagTellsWhetherSelectorApplied) {
    struct Case {
        const char *name;
        const char *selector;
        ViStatus status;
        const char *fragment;
        ViBoolean found;
    };
    // The found flag says that a selector was given and the row exists, not that an id matched.
    // "i2" holds no segment id, so Segment falls back to "1" and the flag is still true. With a
    // null or empty selector the fragment is the same but the flag is false.
    const Case cases[] = {
        {"Segment", "i2,s5", VI_SUCCESS, "5", VI_TRUE},
        {"Segment", "i2", VI_SUCCESS, "1", VI_TRUE},
        {"Segment", nullptr, VI_SUCCESS, "1", VI_FALSE},
        {"Segment", "", VI_SUCCESS, "1", VI_FALSE},
        {"Result", "resPENC", VI_SUCCESS, "PENC", VI_TRUE},
        {"foo", "i2", KV_ERROR_UNKNOWN_CHANNEL_NAME, "", VI_FALSE},
    };
    for (const Case &c : cases) {
        char fragment[32] = "";
        // The start value is neither VI_TRUE nor VI_FALSE, so the comparison fails if the call
        // leaves the flag unwritten.
        ViBoolean found = 2;
        EXPECT_EQ(
            KvCoreInt_ResolveRepCap(io(), c.name, c.selector, sizeof fragment, fragment, &found),
            c.status)
            << c.name << " / " << (c.selector ? c.selector : "<null>");
        EXPECT_STREQ(fragment, c.fragment);
        EXPECT_EQ(found, c.found);
    }
}

TEST_F(Resolve, EveryIdSelectsTheFragmentAtItsPosition) {
    for (const KvRepCapRow &row : record()->repCaps) {
        size_t idStart = 0, cmdStart = 0;
        // Walks the id list and the fragment list in step, so position n in one belongs to
        // position n in the other. The condition uses <= because an empty last element would start
        // exactly at the end of the text. After the last element idStart is one past the end and
        // the loop stops.
        for (size_t index = 0; idStart <= row.idList.size(); ++index) {
            // For the last element find returns npos, which min turns into the end of the list.
            size_t idEnd = std::min(row.idList.find(',', idStart), row.idList.size());
            size_t cmdEnd = std::min(row.cmdList.find(',', cmdStart), row.cmdList.size());
            std::string id = row.idList.substr(idStart, idEnd - idStart);
            // For i3 the selector is "x9,i3,i1,s1": x9 must be skipped as unknown, and the
            // trailing i1 must not override i3.
            std::string selector = "x9," + id + ",i1,s1"; // the first matching id wins
            char fragment[32] = "";
            ASSERT_EQ(KvCoreInt_ResolveRepCap(io(), row.name.c_str(), selector.c_str(),
                                              sizeof fragment, fragment, nullptr),
                      VI_SUCCESS);
            // The two lists must have equally many elements. With more ids than fragments cmdStart
            // would run past the end and substr would throw.
            EXPECT_EQ(fragment, row.cmdList.substr(cmdStart, cmdEnd - cmdStart))
                << row.name << " id " << id << " at " << index;
            idStart = idEnd + 1;
            cmdStart = cmdEnd + 1;
        }
    }
}

TEST_F(Resolve, FragmentIsCutToBuffer) {
    // Three bytes leave room for two characters and the terminator. The cut is reported as
    // success.
    char fragment[3] = "";
    EXPECT_EQ(
        KvCoreInt_ResolveRepCap(io(), "Result", "resSOBW", sizeof fragment, fragment, nullptr),
        VI_SUCCESS);
    EXPECT_STREQ(fragment, "SO");
}

TEST_F(Resolve, FindRepCapSearchesGivenOrSessionTable) {
    const KvRepCapRow *row = nullptr;
    // A null table means the session's own. The result points at the row inside that table and is
    // not a copy, so adding rows to the vector can invalidate it.
    ASSERT_EQ(FindRepCap(io(), nullptr, "Segment", &row), VI_SUCCESS);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, &record()->repCaps[2]);
    // Names are case-sensitive, and a failed search resets the output to null, so the row found
    // before does not linger.
    EXPECT_EQ(FindRepCap(io(), nullptr, "segment", &row), KV_ERROR_UNKNOWN_CHANNEL_NAME);
    EXPECT_EQ(row, nullptr);
    EXPECT_EQ(takeError(io()).elaboration, "FindRepCap: repCapNameId 'segment' not found");

    // A table passed in is searched instead of the session's, not before it: "instance" exists in
    // the session but is not found here.
    const std::vector<KvRepCapRow> own = {{"settings", "set1,set2", "1,2"}};
    ASSERT_EQ(FindRepCap(io(), &own, "settings", &row), VI_SUCCESS);
    EXPECT_EQ(row, &own[0]);
    EXPECT_EQ(FindRepCap(io(), &own, "instance", &row), KV_ERROR_UNKNOWN_CHANNEL_NAME);
    // Clears the recorded failure, which would otherwise hide the one expected next.
    takeError(io());

    EXPECT_EQ(FindRepCap(io(), nullptr, nullptr, &row), KV_ERROR_NULL_POINTER);
    errortest::ErrorInfo info = takeError(io());
    EXPECT_EQ(info.primary, KV_ERROR_NULL_POINTER);
    EXPECT_EQ(info.elaboration, "FindRepCap: repCapNameId is NULL or empty");
}

} // namespace
