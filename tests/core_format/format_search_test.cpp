// Search of responses in null-terminated lists of expected texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvcore/kvcore.h"
#include "testsupport/test_driver.h"

namespace {

// Checks two lookups of a response in a list of texts ended by a null pointer. The plain one needs
// no session and returns the position or -1. The other returns a status, writes the index through
// a pointer and leaves its error text in the session, where the fixture reads it back together
// with the primary code.
const ViConstString kStates[] = {"OFF", "RUN", "RDY", nullptr};

TEST(FindStringInArray, ExactMatchOrMinusOne) {
    EXPECT_EQ(KvCore_FindStringInArray(kStates, "OFF"), 0);
    EXPECT_EQ(KvCore_FindStringInArray(kStates, "RDY"), 2);
    EXPECT_EQ(KvCore_FindStringInArray(kStates, "rdy"), -1);
    // "RD" is the beginning of "RDY", so a search that compared only the length of the response
    // would wrongly give 2.
    EXPECT_EQ(KvCore_FindStringInArray(kStates, "RD"), -1);
    EXPECT_EQ(KvCore_FindStringInArray(kStates, ""), -1);
    EXPECT_EQ(KvCore_FindStringInArray(nullptr, "OFF"), -1);
    EXPECT_EQ(KvCore_FindStringInArray(kStates, nullptr), -1);
}

class FindPatternIndex : public testing::Test {
protected:
    testsupport::Session session; // simulated
    ViSession io() const { return session.handle(); }
    std::string takeElaboration(ViStatus *primary) {
        ViStatus s = 0;
        ViChar text[KV_ELABORATION_SIZE] = {};
        KvCore_GetErrorInfo(io(), primary, &s, text);
        return text;
    }
};

TEST_F(FindPatternIndex, HitGivesIndexAndRecordsNothing) {
    // Neither a position nor the -1 of a miss, so the 1 below can only come from the call.
    ViInt32 index = -5;
    ASSERT_EQ(KvCore_FindPatternIndex(io(), kStates, "RUN", &index), VI_SUCCESS);
    EXPECT_EQ(index, 1);
    ViStatus primary = -1;
    EXPECT_EQ(takeElaboration(&primary), "");
    EXPECT_EQ(primary, VI_SUCCESS);
}

TEST_F(FindPatternIndex, MissListsThePatterns) {
    ViInt32 index = 0;
    EXPECT_EQ(KvCore_FindPatternIndex(io(), kStates, "IDLE", &index), VI_ERROR_INV_RESPONSE);
    EXPECT_EQ(index, -1);
    ViStatus primary = 0;
    EXPECT_EQ(takeElaboration(&primary),
              "The requested string 'IDLE' not found in the patterns array:\nOFF, RUN, RDY");
    EXPECT_EQ(primary, VI_ERROR_INV_RESPONSE);
}

TEST_F(FindPatternIndex, EmptyArrayGivesIndexZero) {
    const ViConstString empty[] = {nullptr};
    // An empty list gives index 0 where a miss gives -1, hence the start value of -1.
    ViInt32 index = -1;
    EXPECT_EQ(KvCore_FindPatternIndex(io(), empty, "RUN", &index), VI_ERROR_INV_PARAMETER);
    EXPECT_EQ(index, 0);
    ViStatus primary = 0;
    EXPECT_EQ(takeElaboration(&primary), "Patterns array is empty");
    EXPECT_EQ(primary, VI_ERROR_INV_PARAMETER);
}

TEST_F(FindPatternIndex, LongMissIsCutToTheElaboration) {
    std::vector<std::string> texts(300, std::string(40, 'P'));
    std::vector<ViConstString> patterns;
    // The list borrows the characters of texts, which must stay unchanged until the call is done.
    for (const std::string &t : texts) patterns.push_back(t.c_str());
    patterns.push_back(nullptr);
    const std::string response(5000, 'R');
    ViInt32 index = 0;
    EXPECT_EQ(KvCore_FindPatternIndex(io(), patterns.data(), response.c_str(), &index),
              VI_ERROR_INV_RESPONSE);
    ViStatus primary = 0;
    // One byte of the buffer is kept for the terminating null, so a cut text has one character
    // less than its size.
    EXPECT_EQ(takeElaboration(&primary).size(), static_cast<size_t>(KV_ELABORATION_SIZE - 1));
}

} // namespace
