// Opening a session leaves the host application's locale as the host set it: multibyte
// text keeps working after the driver is initialised.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "testsupport/test_driver.h"

namespace {

class HostLocale : public testing::Test {
protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_F(HostLocale, OpeningASessionKeepsIt) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    {
        testsupport::Session session;
        ASSERT_EQ(session.status(), VI_SUCCESS);
    }
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
    wchar_t wide[8] = {};
    // "grüß" in UTF-8: four characters in six bytes
    EXPECT_EQ(std::mbstowcs(wide, "gr\xC3\xBC\xC3\x9F", 8), 4u);
    EXPECT_EQ(wide[2], L'\u00FC');
}

} // namespace
