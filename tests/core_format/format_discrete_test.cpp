// Discrete values and mnemonics in both directions, and the tolerant short/long-form match.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "kvcore/kvcore.h"
#include "testsupport/test_driver.h"

namespace {

// Tests the mapping between discrete values and instrument mnemonics. KvCoreInt_DiscreteValueToCmd
// goes from value to text, KvCoreInt_DiscreteCmdToValue goes back, and KvCoreInt_SmartEnumMatch is
// the tolerant comparison, tested on its own without a session. The session matters in two ways:
// it receives the elaboration of a failed lookup, and its smartEnumMatching field decides whether
// short forms are accepted. Tests that expect a failure read the elaboration to check the wording,
// which also clears it for the next lookup.
const KvDiscreteEntry kBurstEntries[] = {{0, "BR"}, {1, "EDR"}, {2, "LE"}};
const KvDiscreteRangeTable kBurst = {3, kBurstEntries};

// Long-form mnemonics as the measurement driver writes them.
const KvDiscreteEntry kLongFormEntries[] = {
    {10, "RFPHytest"}, {11, "ADVertiser"}, {12, "RFCTe"}, {13, "OFF"}, {14, "Low Energy"}};
// The capitals of a mixed-case mnemonic form its short form: "RFPHytest" gives RFPH, and "Low
// Energy" gives LE once the space is dropped. The table holds just a count and a pointer, so the
// count must follow the array.
const KvDiscreteRangeTable kLongForm = {5, kLongFormEntries};

class DiscreteMaps : public testing::Test {
protected:
    testsupport::Session session; // simulated
    void SetUp() override { ASSERT_EQ(session.status(), VI_SUCCESS); }
    ViSession io() const { return session.handle(); }
    std::string takeElaboration() {
        ViStatus p = 0, s = 0;
        ViChar text[KV_ELABORATION_SIZE] = {};
        KvCore_GetErrorInfo(io(), &p, &s, text);
        return text;
    }
};

TEST_F(DiscreteMaps, ValueToMnemonic) {
    ViConstString mnemonic = nullptr;
    ASSERT_EQ(KvCoreInt_DiscreteValueToCmd(io(), &kBurst, 2, &mnemonic), VI_SUCCESS);
    EXPECT_STREQ(mnemonic, "LE");
}

TEST_F(DiscreteMaps, UnknownValueListsEveryEntry) {
    // The starting text shows that a miss resets the output to null instead of leaving an old
    // pointer behind.
    ViConstString mnemonic = "untouched";
    EXPECT_EQ(KvCoreInt_DiscreteValueToCmd(io(), &kBurst, 5, &mnemonic), KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(mnemonic, nullptr);
    EXPECT_EQ(takeElaboration(),
              "Entered integer value 5 is not in the list of the recognized discrete values:"
              "\n0: [ BR ]\n1: [ EDR ]\n2: [ LE ]");
}

TEST_F(DiscreteMaps, FirstEntryOfAValueWithoutMnemonicIsAMiss) {
    // Value 1 appears twice. The search settles on the first match, whose mnemonic is null, and
    // does not go on to "B". In the elaboration the null mnemonic shows as empty brackets.
    const KvDiscreteEntry entries[] = {{0, "A"}, {1, nullptr}, {1, "B"}};
    const KvDiscreteRangeTable table = {3, entries};
    ViConstString mnemonic = nullptr;
    EXPECT_EQ(KvCoreInt_DiscreteValueToCmd(io(), &table, 1, &mnemonic), KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(takeElaboration(),
              "Entered integer value 1 is not in the list of the recognized discrete values:"
              "\n0: [ A ]\n1: [  ]\n1: [ B ]");
}

TEST_F(DiscreteMaps, ElaborationsOfLongTablesAreCut) {
    // 400 names of 30 characters make 12000 characters before separators. The entries point into
    // these strings, so the vector must not change once they are filled.
    std::vector<std::string> names(400, std::string(30, 'M'));
    std::vector<KvDiscreteEntry> entries;
    for (size_t i = 0; i < names.size(); ++i)
        entries.push_back({static_cast<ViInt32>(i), names[i].c_str()});
    const KvDiscreteRangeTable table = {static_cast<ViInt32>(entries.size()), entries.data()};
    ViConstString mnemonic = nullptr;
    EXPECT_EQ(KvCoreInt_DiscreteValueToCmd(io(), &table, -1, &mnemonic), KV_ERROR_INVALID_VALUE);
    // One byte of the buffer is kept for the terminator, hence the size minus one.
    EXPECT_EQ(takeElaboration().size(), static_cast<size_t>(KV_ELABORATION_SIZE - 1));
    ViInt32 value = 0;
    EXPECT_EQ(KvCoreInt_DiscreteCmdToValue(io(), &table, "X", &value), KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(takeElaboration().size(), static_cast<size_t>(KV_ELABORATION_SIZE - 1));
}

TEST_F(DiscreteMaps, ResponseToValueExactAndTrimmed) {
    ViInt32 value = -1;
    ASSERT_EQ(KvCoreInt_DiscreteCmdToValue(io(), &kBurst, "EDR", &value), VI_SUCCESS);
    EXPECT_EQ(value, 1);
    // Blanks and the line feed around the response are ignored, so " LE\n" finds entry 2.
    ASSERT_EQ(KvCoreInt_DiscreteCmdToValue(io(), &kBurst, " LE\n", &value), VI_SUCCESS);
    EXPECT_EQ(value, 2);
}

TEST_F(DiscreteMaps, UnknownResponseGivesMinimumAndListsMnemonics) {
    // The 7 must be overwritten: a failed lookup sets INT_MIN, so a caller does not go on with its
    // previous value.
    ViInt32 value = 7;
    EXPECT_EQ(KvCoreInt_DiscreteCmdToValue(io(), &kBurst, "XY", &value), KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(value, INT_MIN);
    EXPECT_EQ(takeElaboration(), "Cannot find the instrument response 'XY' in the list of "
                                 "recognized values: ' BR, EDR, LE '");
}

TEST_F(DiscreteMaps, TolerantMatchFollowsTheSessionSetting) {
    const struct {
        const char *response;
        ViInt32 tolerant; // INT_MIN: no match
        ViInt32 exactOnly;
    } cases[] = {
        {"RFPH", 10, INT_MIN},     {"ADV", 11, INT_MIN},   {"RFCT", 12, INT_MIN},
        {"ADVert", 11, INT_MIN},   {"ADVertiser", 11, 11}, {"OFF", 13, 13},
        {"adv", INT_MIN, INT_MIN}, {"LE", 14, INT_MIN},    {"Low Energy", 14, 14},
    };
    for (bool smart : {true, false}) {
        // The field is set directly on the session's record, and both passes use the same session.
        // This shows that the setting is read at each lookup.
        session.record()->smartEnumMatching = smart ? VI_TRUE : VI_FALSE;
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.response) + (smart ? " tolerant" : " exact"));
            // INT_MIN does double duty: it marks a row that should fail and is also the value the
            // function leaves on failure.
            ViInt32 expected = smart ? c.tolerant : c.exactOnly;
            ViInt32 value = 0;
            ViStatus status = KvCoreInt_DiscreteCmdToValue(io(), &kLongForm, c.response, &value);
            EXPECT_EQ(status, expected == INT_MIN ? KV_ERROR_INVALID_VALUE : VI_SUCCESS);
            EXPECT_EQ(value, expected);
            // Drops the error a failed row recorded, so that it does not carry over into the next
            // row.
            takeElaboration();
        }
    }
}

struct SmartCase {
    const char *name;
    std::vector<const char *> mnemonics;
    std::string response;
    ViInt32 index;
};

TEST(SmartEnumMatch, StepsAndTheirOrder) {
    // The response has 5000 characters and the mnemonic 4095. They count as equal only because the
    // comparison stops at 4095.
    const std::string longText(5000, 'A');
    const std::string cutText(4095, 'A');
    // An exact match anywhere in the table wins over a short form found earlier, so "ADV" gives 1
    // in the first row. Only mixed-case mnemonics lose their spaces: "LE" finds "Low Energy", but
    // "AB" does not find "A B". "ADVerti" is accepted as a partial long form, while "ADVerb" fails
    // at its sixth character, b against t. A long response also finds the short mnemonic "ADV". If
    // several entries match equally, the first one counts.
    const SmartCase cases[] = {
        {"exact beats an earlier short form", {"ADVertiser", "ADV"}, "ADV", 1},
        {"short form of a long mnemonic", {"BR", "ADVertiser"}, "ADV", 1},
        {"short form drops spaces", {"Low Energy"}, "LE", 0},
        {"spaces of an upper-case mnemonic stay", {"A B"}, "AB", -1},
        {"upper-case response never matches a prefix", {"ADVertiser"}, "ADVE", -1},
        {"partial long form", {"ADVertiser"}, "ADVerti", 0},
        {"long-form response, short mnemonic", {"BR", "ADV"}, "ADVertiser", 1},
        {"response longer than the mnemonic", {"ADVertiser"}, "ADVertiserX", -1},
        {"case matters", {"ADVertiser"}, "advertiser", -1},
        {"mixed prefix must match characters", {"ADVertiser"}, "ADVerb", -1},
        {"first of several matches", {"RFCTe", "RFCTest"}, "RFCT", 0},
        {"texts compared up to 4095 characters", {cutText.c_str()}, longText, 0},
        {"empty table", {}, "ADV", -1},
    };
    for (const SmartCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<KvDiscreteEntry> entries;
        for (size_t i = 0; i < c.mnemonics.size(); ++i)
            entries.push_back({static_cast<ViInt32>(i), c.mnemonics[i]});
        const KvDiscreteRangeTable table = {static_cast<ViInt32>(entries.size()), entries.data()};
        EXPECT_EQ(KvCoreInt_SmartEnumMatch(c.response.c_str(), &table), c.index);
    }
}

TEST(SmartEnumMatch, NullArgumentsAndNullMnemonicsFindNothing) {
    const KvDiscreteEntry entries[] = {{0, nullptr}, {1, "ADVertiser"}};
    const KvDiscreteRangeTable table = {2, entries};
    // The entry without a mnemonic is passed over and the search continues to entry 1. A null
    // response or a null table counts as no match.
    EXPECT_EQ(KvCoreInt_SmartEnumMatch("ADV", &table), 1);
    EXPECT_EQ(KvCoreInt_SmartEnumMatch(nullptr, &table), -1);
    EXPECT_EQ(KvCoreInt_SmartEnumMatch("ADV", nullptr), -1);
}

} // namespace
