// A zarnemu with VXI-11 on free loopback ports, and the VISA library pointed at its
// portmapper.
#pragma once

#include "testsupport/vxi11_emulator.h"
#include "visa_fixture.h"
#include "zarnemu/server.h"

#include <memory>
#include <string>

namespace vxi11test {

inline constexpr const char *kResource = "TCPIP::127.0.0.1::inst0::INSTR";

using testsupport::usePortmapperPort;

class EmulatorTest : public ondri::visa::test::VisaTest {
protected:
    void SetUp() override {
        VisaTest::SetUp();
        server_ = testsupport::startVxi11Emulator();
    }
    void TearDown() override {
        VisaTest::TearDown();
        server_->stop();
    }

    std::string query(ViSession vi, const std::string &text, ViUInt32 count = 256) {
        EXPECT_EQ(writeText(vi, text), VI_SUCCESS) << text;
        return readText(vi, count).text;
    }

    std::unique_ptr<zarnemu::Server> server_;
};

// One session to zarnemu with a 300 ms time-out, prepared by the test, and the
// identification it reads first.
class EmulatorSessionTest : public EmulatorTest {
protected:
    void SetUp() override {
        EmulatorTest::SetUp();
        vi_ = open(kResource, 300);
        prepare(vi_);
        identification_ = query(vi_, "*IDN?\n");
        ASSERT_GT(identification_.size(), 10u);
    }
    void TearDown() override {
        viClose(vi_);
        EmulatorTest::TearDown();
    }
    virtual void prepare(ViSession) {}

    ViSession vi_ = 0;
    std::string identification_;
};

} // namespace vxi11test
