// zarnemu's instrument protocols treat their clients as the raw socket does: a VXI-11 link
// and a HiSLIP session frame their input with the whole-message bound, and each counts as
// a client, so that the emulator settings return to the command line's only when the last
// client of any transport has left.
#include "visa_fixture.h"
#include "vxi11_fixture.h"
#include "zarnemu/server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

enum class Protocol { Vxi11, Hislip };

class InstrumentClients : public ondri::visa::test::VisaTest,
                          public ::testing::WithParamInterface<Protocol> {
protected:
    void TearDown() override {
        VisaTest::TearDown();
        if (server_) server_->stop();
    }

    void start(zarnemu::Options options) {
        options.port = 0;
        options.vxi11 = true;
        options.vxi11PortmapperPort = 0;
        options.hislip = true;
        options.hislipPort = 0;
        server_ = std::make_unique<zarnemu::Server>(options);
        server_->start();
        vxi11test::usePortmapperPort(server_->vxi11PortmapperPort());
    }

    ViSession open() {
        const std::string name = GetParam() == Protocol::Vxi11 ? server_->vxi11ResourceName()
                                                               : server_->hislipResourceName();
        ViSession vi = VI_NULL;
        EXPECT_EQ(viOpen(rm_, name.c_str(), VI_NULL, 0, &vi), VI_SUCCESS) << name;
        return vi;
    }

    std::string query(ViSession vi, const std::string &text) {
        EXPECT_EQ(writeText(vi, text + "\n"), VI_SUCCESS) << text;
        std::string reply = readText(vi, 8192).text;
        if (!reply.empty() && reply.back() == '\n') reply.pop_back();
        return reply;
    }

    std::unique_ptr<zarnemu::Server> server_;
};

TEST_P(InstrumentClients, MessageOverTheWholeBoundIsRefusedAsOnTheRawSocket) {
    zarnemu::Options options;
    options.maxBlockBytes = 4096;
    options.maxMessageBytes = 10000;
    start(options);
    ViSession vi = open();
    const std::string data(4000, 'x');
    const std::string unit = ",#44000" + data;
    // Two blocks fit the message; a third passes the whole-message bound, though each block
    // alone is within the block bound: the message is discarded, nothing of it is stored.
    ASSERT_EQ(writeText(vi, "MMEM:DATA 'a'" + unit + ";:MMEM:DATA 'b'" + unit + "\n"), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "MMEM:DATA 'c'" + unit + ";:MMEM:DATA 'd'" + unit + ";:MMEM:DATA 'e'" +
                                unit + "\n"),
              VI_SUCCESS);
    EXPECT_EQ(query(vi, "SYST:ERR?"), "-223,\"Too much data\"");
    EXPECT_EQ(query(vi, "SYST:ERR?"), "0,\"No error\"");
    EXPECT_EQ(query(vi, "MMEM:DATA? 'b'"), "#44000" + data);
    ASSERT_EQ(writeText(vi, "MMEM:DATA? 'c'\n"), VI_SUCCESS);
    EXPECT_EQ(query(vi, "SYST:ERR?"), "-256,\"File name not found;c\"");
    viClose(vi);
}

TEST_P(InstrumentClients, EmulatorSettingsReturnWhenTheLastClientLeaves) {
    zarnemu::Options options;
    options.measurementDuration = 40ms;
    start(options);
    ViSession first = open();
    ViSession second = open();
    EXPECT_EQ(query(first, "EMUL:TIME:MEAS?"), "40");
    EXPECT_EQ(query(first, "EMUL:TIME:MEAS 500;*OPC?"), "1");
    viClose(first);
    // The other client is still there: the change stays.
    EXPECT_EQ(query(second, "EMUL:TIME:MEAS?"), "500");
    viClose(second);
    // The server lets a link or session go once its connection has ended.
    std::string answer;
    for (int i = 0; i < 50 && answer != "40"; ++i) {
        ViSession probe = open();
        answer = query(probe, "EMUL:TIME:MEAS?");
        viClose(probe);
        if (answer != "40") std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(answer, "40");
}

TEST_P(InstrumentClients, ARawSocketClientCountsBesideThem) {
    zarnemu::Options options;
    options.measurementDuration = 40ms;
    start(options);
    ViSession socket = VI_NULL;
    ASSERT_EQ(viOpen(rm_, server_->resourceName().c_str(), VI_NULL, 0, &socket), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(socket, VI_ATTR_TERMCHAR_EN, VI_TRUE), VI_SUCCESS);
    EXPECT_EQ(query(socket, "*OPC?"), "1"); // the connection has been taken up
    ViSession vi = open();
    EXPECT_EQ(query(vi, "EMUL:TIME:MEAS 500;*OPC?"), "1");
    viClose(vi);
    std::this_thread::sleep_for(100ms); // time enough for the link or session to go
    EXPECT_EQ(query(socket, "EMUL:TIME:MEAS?"), "500");
    viClose(socket);
}

INSTANTIATE_TEST_SUITE_P(Transports, InstrumentClients,
                         ::testing::Values(Protocol::Vxi11, Protocol::Hislip),
                         [](const ::testing::TestParamInfo<Protocol> &case_) {
                             return case_.param == Protocol::Vxi11 ? "Vxi11" : "Hislip";
                         });

} // namespace
