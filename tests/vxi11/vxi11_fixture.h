// A zarnemu with VXI-11 on free loopback ports, and the VISA library pointed at its
// portmapper.
#pragma once

#include "visa_fixture.h"
#include "zarnemu/server.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace vxi11test {

inline constexpr const char *kResource = "TCPIP::127.0.0.1::inst0::INSTR";

// Points the library's portmapper look-up at `port` (tests never use the system's 111).
inline void usePortmapperPort(int port) {
    ::setenv("ONDRI_VISA_PORTMAPPER_PORT", std::to_string(port).c_str(), 1);
}

class EmulatorTest : public ondri::visa::test::VisaTest {
protected:
    void SetUp() override {
        VisaTest::SetUp();
        zarnemu::Options options;
        options.port = 0;
        options.vxi11 = true;
        options.vxi11PortmapperPort = 0;
        server_ = std::make_unique<zarnemu::Server>(options);
        server_->start();
        usePortmapperPort(server_->vxi11PortmapperPort());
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
