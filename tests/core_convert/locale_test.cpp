// Numbers are read in the classic "C" locale whatever locale the process runs in. The test
// compiles a German locale (decimal comma) into a temporary folder, where the system has
// the locale sources, and reads numbers while it is the process locale.
#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

#include "convert_fixture.h"
#include "testsupport/german_locale.h"

namespace converttest {
namespace {

class GermanProcessLocale : public testing::Test {
protected:
    void SetUp() override {
        locale_.emplace();
        if (!locale_->active()) GTEST_SKIP() << "no de_DE locale here";
        ASSERT_EQ(std::string(localeconv()->decimal_point), ",");
    }
    void TearDown() override { locale_.reset(); }

private:
    std::optional<testsupport::GermanProcessLocale> locale_;
};

TEST_F(GermanProcessLocale, NumbersStillUseTheDecimalPoint) {
    EXPECT_EQ(KvCore_ParseViReal64("1.5"), 1.5);
    EXPECT_EQ(KvCore_ParseViReal64("0x1.8p1"), 3.0); // the hexadecimal form takes another road
    EXPECT_EQ(KvCore_ParseViReal64("1,5"), 1.0);
    EXPECT_EQ(KvCore_ParseViInt32("2.9E1"), 29);
    ViReal64 *array = nullptr;
    ViInt32 count = 0;
    ASSERT_EQ(Kv_ConvertCsvStringToViReal64Array(VI_NULL, "1.25,-0x1p-2,+2.5e1", &array, &count),
              VI_SUCCESS);
    auto owned = own(array);
    EXPECT_EQ(std::vector<double>(array, array + count), (std::vector<double>{1.25, -0.25, 25.0}));
}

// The texts the core writes hold numbers with a decimal point too: range messages and the
// driver revision, whose numbers a program may read back.
TEST_F(GermanProcessLocale, MessageTextsUseTheDecimalPoint) {
    testsupport::Session session{"Simulate=1"};
    ASSERT_EQ(session.status(), VI_SUCCESS);
    const ViSession io = session.handle();

    ASSERT_EQ(InvalidViReal64Range(io, 2.5, -1.25, 1.5), KV_ERROR_INVALID_PARAMETER);
    ViStatus primary = 0, secondary = 0;
    ViChar text[KV_ELABORATION_SIZE] = {};
    (void)KvCore_GetErrorInfo(io, &primary, &secondary, text);
    EXPECT_STREQ(text, "InvalidViReal64Range: value 2.5 is out of allowed range -1.25..1.5");

    ASSERT_EQ(KvCore_BuildDriverRevision(io, KV_ATTR_SPECIFIC_DRIVER_REVISION), VI_SUCCESS);
    ViChar revision[1024] = {};
    ASSERT_EQ(KvCore_GetAttributeViString(io, nullptr, KV_ATTR_SPECIFIC_DRIVER_REVISION, 0,
                                          sizeof revision, revision),
              VI_SUCCESS);
    const std::string written(revision);
    for (size_t comma = written.find(','); comma != std::string::npos;
         comma = written.find(',', comma + 1))
        EXPECT_EQ(written.compare(comma, 2, ", "), 0) << "a decimal comma in: " << written;
    EXPECT_NE(std::string(revision).find("KvCore Component 4."), std::string::npos) << revision;
}

} // namespace
} // namespace converttest
