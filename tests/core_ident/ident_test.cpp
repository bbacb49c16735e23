// Identification and installed options of the instrument, and the driver revision text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "scripted/scripted.h"
#include "testsupport/test_driver.h"

using testing::EndsWith;
using testsupport::Session;

namespace {

// Checks how a session learns which instrument it has: the *IDN? answer is split into identity
// attributes, the *OPT? answer becomes a normalised option list, and version numbers are put
// together into the driver revision text. A default session takes the answers its caller passes
// in. A session opened on this resource name reads them from a Script, which is declared before
// the session and so outlives it. The last two tests call the list functions directly, without a
// session.
constexpr const char *kReal = "TCPIP::192.0.2.1::INSTR";

std::string text(ViSession io, ViAttr id) {
    ViChar value[1024] = {};
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. If the read
    // fails, the zeroed buffer still gives a valid text.
    EXPECT_EQ(KvCore_GetAttributeViString(io, nullptr, id, 0, sizeof value, value), VI_SUCCESS);
    return value;
}

TEST(Identification, SimulatedAnswers) {
    Session session;
    const ViSession io = session.handle();
    ASSERT_EQ(KvCore_QueryIdentification(io, "Vexholm,ZARN,123456/789,1.23", nullptr, nullptr),
              VI_SUCCESS);
    ASSERT_EQ(KvCore_QueryOptions(io, "", 3), VI_SUCCESS);
    // The answer is also kept whole, next to the attributes cut from it.
    EXPECT_STREQ(session.record()->idnResponse, "Vexholm,ZARN,123456/789,1.23");
    EXPECT_EQ(text(io, KV_ATTR_INSTRUMENT_MANUFACTURER), "Vexholm");
    EXPECT_EQ(text(io, KV_ATTR_INSTRUMENT_MODEL), "ZARN");
    EXPECT_EQ(text(io, KV_ATTR_INSTRUMENT_FIRMWARE_REVISION), "1.23");
    EXPECT_EQ(text(io, KV_ATTR_OPTIONS_LIST), "");
    EXPECT_STREQ(session.record()->modelDescription, "'ZARN'");
}

struct IdnCase {
    const char *name;
    const char *reply;
    bool fullModel;
    // Entries of the form "pattern->name", separated by commas; null means that no map is applied.
    const char *modelMap;
    const char *manufacturer, *model, *firmware, *description;
};

class IdentificationReplies : public testing::TestWithParam<IdnCase> {};

TEST_P(IdentificationReplies, FillTheIdentityAttributes) {
    const IdnCase &c = GetParam();
    scripted::Script script;
    Session session("", kReal);
    const ViSession io = session.handle();
    // Must be set before the query, because the model attribute is filled while the answer is
    // taken apart.
    session.record()->useFullModelName = c.fullModel;
    script.write("*IDN?").read(c.reply);
    // The second argument is the simulated answer; a session on a real resource must ignore it and
    // use the scripted reply.
    ASSERT_EQ(KvCore_QueryIdentification(io, "unused", nullptr, c.modelMap), VI_SUCCESS);
    EXPECT_EQ(text(io, KV_ATTR_INSTRUMENT_MANUFACTURER), c.manufacturer);
    EXPECT_EQ(text(io, KV_ATTR_INSTRUMENT_MODEL), c.model);
    EXPECT_EQ(text(io, KV_ATTR_INSTRUMENT_FIRMWARE_REVISION), c.firmware);
    EXPECT_STREQ(session.record()->modelDescription, c.description);
}

// Without a map the model is cut to its leading letters, so ZARN42 gives ZARN, while 42-X has none
// and stays whole. Missing fields get default texts, such as firmware 1.0.0. Map patterns ignore
// case and need to fit only the beginning: for ZARN42A the entry zarn7 fails, then ZARN4%d fits
// with the 2 as its number and gives ZARN40. An entry with two conversions is skipped, which
// leaves the ordinary cut. The description keeps the full name throughout.
INSTANTIATE_TEST_SUITE_P(
    Rows, IdentificationReplies,
    testing::Values(IdnCase{"FamilyOfModel", "Vexholm,ZARN42,100001,3.2.1\n", false, nullptr,
                            "Vexholm", "ZARN", "3.2.1", "'ZARN42'"},
                    IdnCase{"FullModelName", "Vexholm,ZARN42,100001,3.2.1\n", true, nullptr,
                            "Vexholm", "ZARN42", "3.2.1", "'ZARN42'"},
                    IdnCase{"FamilyBeforeDash", "Vexholm,ZARN-B,1,2\n", false, nullptr, "Vexholm",
                            "ZARN", "2", "'ZARN-B'"},
                    IdnCase{"NoLeadingLetters", "Vexholm,42-X,1,2\n", false, nullptr, "Vexholm",
                            "42-X", "2", "'42-X'"},
                    IdnCase{"TwoFields", "Acme,XY100\n", false, nullptr, "Acme", "XY", "1.0.0",
                            "'XY100'"},
                    IdnCase{"EmptyAnswer", "\n", false, nullptr, "Vexholm", "DummyModel", "1.0.0",
                            "'DummyModel-Full'"},
                    IdnCase{"MapByPrefix", "Vexholm,ZARN42A,1,2\n", false, "zarn4->ZARN42",
                            "Vexholm", "ZARN42", "2", "'ZARN42A' (treated as 'ZARN42')"},
                    IdnCase{"MapByConversion", "Vexholm,ZARN42A,1,2\n", false,
                            " 'zarn7' -> ZARN77 , \"ZARN4%d\" -> \"ZARN40\"", "Vexholm", "ZARN40",
                            "2", "'ZARN42A' (treated as 'ZARN40')"},
                    IdnCase{"MapWithTwoConversionsIgnored", "Vexholm,ZARN42A,1,2\n", false,
                            "zarn%s%s->TWO", "Vexholm", "ZARN", "2", "'ZARN42A'"}));

TEST(Identification, PatternCheckIsCaseInsensitiveAndNamesThePatterns) {
    Session session;
    const ViSession io = session.handle();
    (void)KvCore_QueryIdentification(io, "VEXHOLM,ZARN,1,2", nullptr, nullptr);
    EXPECT_EQ(KvCore_CheckIdnPattern(io, "Vexholm", nullptr), VI_SUCCESS);
    // One fitting pattern is enough, so the second saves the check although the first fails.
    EXPECT_EQ(KvCore_CheckIdnPattern(io, "Acme", "zarn"), VI_SUCCESS);
    EXPECT_EQ(KvCore_CheckIdnPattern(io, "Acme", nullptr), VI_ERROR_FAIL_ID_QUERY);
    ViChar elaboration[KV_ELABORATION_SIZE];
    KvCore_GetErrorInfo(io, nullptr, nullptr, elaboration);
    EXPECT_STREQ(elaboration, "*IDN? string 'VEXHOLM,ZARN,1,2' does not fit (case insensitive) "
                              "the required pattern 'Acme'");
    // With two patterns given, the message has to name both, unlike the one above.
    EXPECT_EQ(KvCore_CheckIdnPattern(io, "Acme", "Other"), VI_ERROR_FAIL_ID_QUERY);
    KvCore_GetErrorInfo(io, nullptr, nullptr, elaboration);
    EXPECT_STREQ(elaboration, "*IDN? string 'VEXHOLM,ZARN,1,2' does not fit (case insensitive) "
                              "either of the required patterns 'Acme' or 'Other'");
}

TEST(Identification, OptionsAreQueriedNormalisedAndK0Noted) {
    scripted::Script script;
    Session session("", kReal);
    // The steps on this answer: the quotes go, ZARN-KB12 loses the part up to the dash, K21:xyz
    // loses the part from the colon, and the second K21 is dropped as a duplicate. The remaining
    // options are then put in order, which brings K0 to the front.
    script.write("*OPT?").read("\"ZARN-KB12,K21:xyz,B31X,K0,K21\"\n");
    ASSERT_EQ(KvCore_QueryOptions(session.handle(), "unused", 3), VI_SUCCESS);
    EXPECT_EQ(text(session.handle(), KV_ATTR_OPTIONS_LIST), "K0,KB12,K21,B31X");
    EXPECT_EQ(session.record()->k0Installed, VI_TRUE);
}

TEST(Identification, OptionQueryTimeoutIsElaborated) {
    scripted::Script script;
    Session session("", kReal);
    // The query itself succeeds and only the read times out; the status must come back unchanged,
    // with a readable explanation in the session.
    script.write("*OPT?").readStatus(VI_ERROR_TMO);
    EXPECT_EQ(KvCore_QueryOptions(session.handle(), "", 3), VI_ERROR_TMO);
    ViChar elaboration[KV_ELABORATION_SIZE];
    KvCore_GetErrorInfo(session.handle(), nullptr, nullptr, elaboration);
    EXPECT_THAT(std::string(elaboration), testing::HasSubstr("VISA Read resulted in timeout"));
}

TEST(DriverRevision, SimulatedAndRealVisaTexts) {
    Session simulated;
    // Only the first and the last part of the version are set. The middle one is left alone and
    // shows as 0, which gives 4.0.200.
    EXPECT_EQ(KvCore_SetAttributeViInt32(simulated.handle(), nullptr,
                                         KV_ATTR_SPECIFIC_DRIVER_MAJOR_VERSION, 0, 4),
              VI_SUCCESS);
    EXPECT_EQ(KvCore_SetAttributeViInt32(simulated.handle(), nullptr,
                                         KV_ATTR_SPECIFIC_DRIVER_MINOR_MINOR_VERSION, 0, 200),
              VI_SUCCESS);
    ASSERT_EQ(KvCore_BuildDriverRevision(simulated.handle(), KV_ATTR_SPECIFIC_DRIVER_REVISION),
              VI_SUCCESS);
    const std::string revision = text(simulated.handle(), KV_ATTR_SPECIFIC_DRIVER_REVISION);
    // Only the beginning and the end are compared, because the compiler text between them depends
    // on the build.
    EXPECT_THAT(revision, testing::StartsWith("Driver: kvtest 4.0.200, Compiler: "));
    EXPECT_THAT(revision,
                EndsWith(", Components: KvCore Component 4.30, VISA-Spec Vexholm Visa 5.8.5"));

    scripted::Script script;
    // With a real resource the manufacturer and version come from these VISA attributes, in place
    // of the fixed text that a simulated session shows.
    script.attribute(VI_ATTR_RSRC_MANF_NAME, "Ondri")
        .attribute(VI_ATTR_RSRC_IMPL_VERSION, 0x00500805);
    Session real("", kReal);
    ASSERT_EQ(KvCore_BuildDriverRevision(real.handle(), KV_ATTR_SPECIFIC_DRIVER_REVISION),
              VI_SUCCESS);
    EXPECT_THAT(text(real.handle(), KV_ATTR_SPECIFIC_DRIVER_REVISION),
                EndsWith("VISA-Spec Ondri VISA 580.05"));
}

TEST(OptionList, NormalisationForms) {
    // The form selects what is cut from each element. All forms drop the part from the colon on;
    // form 1 also drops what follows a dash, so K21-X:1 gives K21, and form 2 what precedes it, so
    // ZARN-K21:1 gives K21 too. Form 3 also removes duplicates and sorts, with K5 before K21,
    // although a plain text comparison would put K21 first.
    const struct {
        const char *text;
        ViInt32 form;
        const char *normalised;
        ViBoolean k0;
    } cases[] = {
        {"K21,K21,K5", 3, "K5,K21", VI_FALSE},
        {"\"ZARN-KB12,K21:xyz,B31X,K0,K21\"", 3, "K0,KB12,K21,B31X", VI_TRUE},
        {"ZARN-,KB12-ZARN", 3, "KB12,ZARN", VI_FALSE},
        {"K21:2027-01-01,B4", 0, "K21,B4", VI_FALSE},
        {"K21-X:1,B4", 1, "K21,B4", VI_FALSE},
        {"ZARN-K21:1,-K3,B4", 2, "K21,B4", VI_FALSE},
        {"  ", 3, "", VI_FALSE},
        {"", 3, "", VI_FALSE},
    };
    for (const auto &c : cases) {
        // The list is rewritten in place, so each row needs a writable copy of its text.
        std::string buffer = c.text;
        // Neither true nor false, which shows that the flag is written even when K0 is absent.
        ViBoolean k0 = 7;
        ASSERT_EQ(KvCore_NormalizeOptionList(buffer.data(), c.form, &k0), VI_SUCCESS);
        EXPECT_STREQ(buffer.c_str(), c.normalised) << c.text;
        EXPECT_EQ(k0, c.k0) << c.text;
    }
    EXPECT_EQ(KvCore_NormalizeOptionList(nullptr, 3, nullptr), KV_ERROR_NULL_POINTER);
}

TEST(OptionList, FindListElement) {
    ViInt32 index = 9, start = 9;
    EXPECT_EQ(KvCore_FindListElement("K0,KB12,K21", ',', "K21", &index, &start), VI_SUCCESS);
    EXPECT_EQ(index, 2);
    // The offset counts characters from the start of the list: "K0," takes 3 and "KB12," takes 5,
    // so K21 begins at 8.
    EXPECT_EQ(start, 8);
    // Elements are compared whole, so K2 does not match K21. The start pointer may be null if the
    // offset is not wanted.
    EXPECT_EQ(KvCore_FindListElement("K0,KB12,K21", ',', "K2", &index, nullptr),
              KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(index, -1);
    // An empty element counts as not found, while a null list is a different error.
    EXPECT_EQ(KvCore_FindListElement("K0", ',', "", &index, nullptr), KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(KvCore_FindListElement(nullptr, ',', "K0", &index, nullptr), KV_ERROR_NULL_POINTER);
}

} // namespace
