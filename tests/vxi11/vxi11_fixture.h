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

} // namespace vxi11test
