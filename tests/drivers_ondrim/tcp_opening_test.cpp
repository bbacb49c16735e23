// A measurement driver session over TCP against zarnemu on loopback, through the shipped
// library and the built-in VISA library.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ondrim.h"
#include "zarnemu/server.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Opens driver sessions over a real TCP connection to an emulated tester that runs inside the test
// process. The fixture starts a server for each test and takes the resource name from it; the test
// opens the session itself, because the opening options are part of what is tested. Teardown
// closes the session before it stops the server, so that closing still has a peer.
ViString text(const char *s) { return const_cast<ViString>(s); }

std::string stringAttribute(ViSession io, ViAttr id) {
    char value[256] = {};
    EXPECT_EQ(ondrim_GetAttributeViString(io, text(""), id, sizeof value, value), VI_SUCCESS);
    return value;
}

class OndrimOverTcp : public testing::Test {
protected:
    void SetUp() override {
        zarnemu::Options options;
        // Port 0 lets the system choose a free port, so the resource name is asked for only after
        // start().
        options.port = 0;
        server = std::make_unique<zarnemu::Server>(options);
        server->start();
        resource = server->resourceName();
    }
    void TearDown() override {
        // The handle stays 0 when a test fails before opening, and then there is nothing to close.
        if (io) ondrim_close(io);
        server->stop();
    }
    std::string error() {
        ViStatus code = 0;
        char description[4096] = {};
        ondrim_GetError(io, &code, sizeof description, description);
        return description;
    }

    std::unique_ptr<zarnemu::Server> server;
    std::string resource;
    ViSession io = 0;
};

TEST_F(OndrimOverTcp, OpensWithIdQueryAndResetAndIdentifiesTheTester) {
    ASSERT_EQ(ondrim_InitWithOptions(text(resource.c_str()), VI_TRUE, VI_TRUE, text(""), &io),
              VI_SUCCESS)
        << error();
    EXPECT_EQ(stringAttribute(io, ONDRIM_ATTR_INSTRUMENT_MANUFACTURER), "Vexholm");
    EXPECT_EQ(stringAttribute(io, ONDRIM_ATTR_INSTRUMENT_MODEL), "ZARN");
    EXPECT_EQ(stringAttribute(io, ONDRIM_ATTR_RESOURCE_DESCRIPTOR), resource);
    char driverRevision[256] = {}, firmware[256] = {};
    ASSERT_EQ(ondrim_revision_query(io, driverRevision, firmware), VI_SUCCESS) << error();
    EXPECT_THAT(driverRevision, StartsWith("Driver: ONDRIM 4.0.200, "));
    EXPECT_STREQ(firmware, "3.8.10");
    char version[32] = {};
    EXPECT_EQ(ondrim_SystemVersion(io, sizeof version, version), VI_SUCCESS) << error();
    EXPECT_STREQ(version, "1999.0");
}

TEST_F(OndrimOverTcp, InstrumentErrorsReachTheCaller) {
    ASSERT_EQ(ondrim_InitWithOptions(text(resource.c_str()), VI_FALSE, VI_FALSE, text(""), &io),
              VI_SUCCESS)
        << error();
    // The write succeeds although the header is unknown, because raw writes make no status check.
    // The error surfaces at the next call that checks, here the OPC query.
    ASSERT_EQ(ondrim_WriteInstrData(io, text("CONF:BLU:NO:SUCH:NODE 1")), VI_SUCCESS);
    ViInt32 opc = 0;
    EXPECT_EQ(ondrim_QueryOPC(io, &opc), static_cast<ViStatus>(0xBFFC0101));
    EXPECT_THAT(error(), HasSubstr("ondrim_error_query()"));
    ViInt32 code = 0;
    char message[1024] = {};
    // The failed check left the entry in the instrument's queue. This query takes it out, which is
    // why the list read below starts with "0,".
    ASSERT_EQ(ondrim_error_query(io, &code, message), VI_SUCCESS);
    EXPECT_EQ(code, -113);
    EXPECT_THAT(message, HasSubstr("Undefined header"));
    char errors[256] = {};
    EXPECT_EQ(ondrim_ErrorList(io, sizeof errors, errors), VI_SUCCESS);
    EXPECT_THAT(errors, StartsWith("0,"));
}

} // namespace
