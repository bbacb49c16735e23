// A resource manager per test, and helpers to open a SOCKET session on a loopback server.
#pragma once

#include "loopback_server.h"

#include <gtest/gtest.h>
#include <visa/visa.h>

#include <memory>
#include <string>

namespace ondri::visa::test {

// Opens a resource manager before a test and closes it afterwards, and gives the tests shortened
// open, write and read calls. The derived fixture adds a silent server and a session connected to
// it. Sessions from `open` belong to the caller, who closes them.
class VisaTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(viOpenDefaultRM(&rm_), VI_SUCCESS); }
    void TearDown() override { viClose(rm_); }

    // A failed open is recorded without stopping the test, and VI_NULL is returned. The timeout is
    // in milliseconds and applies to the reads and writes that follow.
    ViSession open(const std::string &resource, ViUInt32 timeoutMs = 1000) {
        ViSession vi = VI_NULL;
        EXPECT_EQ(viOpen(rm_, resource.c_str(), VI_NULL, 0, &vi), VI_SUCCESS) << resource;
        viSetAttribute(vi, VI_ATTR_TMO_VALUE, timeoutMs);
        return vi;
    }

    static ViStatus writeText(ViSession vi, const std::string &text) {
        ViUInt32 written = 0;
        return viWrite(vi, reinterpret_cast<ViConstBuf>(text.data()),
                       static_cast<ViUInt32>(text.size()), &written);
    }

    struct ReadResult {
        ViStatus status;
        std::string text;
    };
    // The buffer is cut to the reported count whatever the status is, so callers can check partial
    // data after a timeout or a lost connection.
    static ReadResult readText(ViSession vi, ViUInt32 count) {
        std::string buf(count, '\0');
        ViUInt32 got = 0;
        const ViStatus status = viRead(vi, reinterpret_cast<ViPBuf>(buf.data()), count, &got);
        buf.resize(got);
        return {status, buf};
    }

    ViSession rm_ = VI_NULL;
};

// One SOCKET session to a server that accepts and stays silent.
class OpenSessionTest : public VisaTest {
protected:
    // The server must exist before the session, as its resource name is needed for opening.
    void SetUp() override {
        VisaTest::SetUp();
        server_ = std::make_unique<LoopbackServer>([](Peer &peer) { peer.awaitClose(); });
        vi_ = open(server_->resource());
    }
    void TearDown() override {
        // Closing the session comes first: it lets the server's script return from `awaitClose`
        // before the server is destroyed.
        viClose(vi_);
        server_.reset();
        VisaTest::TearDown();
    }

    std::unique_ptr<LoopbackServer> server_;
    ViSession vi_ = VI_NULL;
};

} // namespace ondri::visa::test
