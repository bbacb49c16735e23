// Both driver libraries in one process, each with a session to the same emulated tester at
// the same time. Each library keeps its own session table: a handle of one driver is
// unknown to the other, and closing one driver's session leaves the other's working.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ondrim.h"
#include "ondris.h"
#include "zarnemu/server.h"

namespace {

constexpr ViStatus kInvalidSession = static_cast<ViStatus>(0xBFFC1190u);

ViString text(const std::string &s) { return const_cast<ViString>(s.c_str()); }

class Emulator {
public:
    Emulator() : server_(loopback()) { server_.start(); }
    ~Emulator() { server_.stop(); }
    std::string resource() const { return server_.resourceName(); }

private:
    static zarnemu::Options loopback() {
        zarnemu::Options options;
        options.listenAddress = "127.0.0.1";
        options.port = 0;
        return options;
    }
    zarnemu::Server server_;
};

TEST(TwoDrivers, SessionsToOneTesterKeepTheirOwnTables) {
    Emulator tester;
    const std::string resource = tester.resource();
    ViSession measurement = 0, signaling = 0;
    ASSERT_EQ(ondrim_InitWithOptions(text(resource), VI_TRUE, VI_FALSE, text(""), &measurement),
              VI_SUCCESS);
    ASSERT_EQ(ondris_InitWithOptions(text(resource), VI_TRUE, VI_TRUE, text(""), &signaling),
              VI_SUCCESS);
    ASSERT_NE(measurement, signaling);

    char revision[256] = {}, firmware[256] = {};
    ASSERT_EQ(ondris_revision_query(signaling, revision, firmware), VI_SUCCESS);
    EXPECT_THAT(revision, testing::HasSubstr("ONDRIS 4.0.200"));
    ASSERT_EQ(ondrim_revision_query(measurement, revision, firmware), VI_SUCCESS);
    EXPECT_THAT(revision, testing::HasSubstr("ONDRIM 4.0.200"));

    char idn[256] = {};
    EXPECT_EQ(ondris_IDQueryResponse(signaling, sizeof idn, idn), VI_SUCCESS);
    EXPECT_THAT(idn, testing::StartsWith("Vexholm,ZARN42,"));

    ViInt32 opc = 0;
    EXPECT_EQ(ondris_QueryOPC(measurement, &opc), kInvalidSession);
    EXPECT_EQ(ondrim_QueryOPC(signaling, &opc), kInvalidSession);
    EXPECT_EQ(ondris_close(measurement), kInvalidSession);
    EXPECT_EQ(ondrim_close(signaling), kInvalidSession);

    ASSERT_EQ(ondris_close(signaling), VI_SUCCESS);
    EXPECT_EQ(ondrim_QueryOPC(measurement, &opc), VI_SUCCESS);
    EXPECT_EQ(opc, 1);
    EXPECT_EQ(ondrim_close(measurement), VI_SUCCESS);
}

} // namespace
