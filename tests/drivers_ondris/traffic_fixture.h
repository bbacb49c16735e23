// A real signaling session over the scripted instrument, opened and with its log cleared,
// for the traffic of one call.
#pragma once

#include <memory>
#include <string>

#include "ondris_fixture.h"

namespace ondristest {

class TrafficTest : public testing::Test {
protected:
    void SetUp() override {
        expectOpening(script, kSimulatedIdn);
        session = std::make_unique<Session>("");
        ASSERT_EQ(session->status(), VI_SUCCESS);
        script.resetLog();
    }
    ViSession io() const { return session->handle(); }
    // An attribute write or an event of a direct call: the command, then the engine's check.
    void expectAttributeWrite(const std::string &command) { statusCheck(script.write(command)); }
    // An attribute query of a direct call: the query and its reply, then the engine's check.
    void expectAttributeQuery(const std::string &command, const char *reply) {
        statusCheck(script.query(command, reply));
    }
    // A query with operation-complete synchronisation, answered with `reply`.
    void expectSynchronisedQuery(const std::string &command, const std::string &reply) {
        script.write("*STB?").read("0\n");
        script.write(command + ";*OPC");
        script.stb(32);
        script.read(reply);
    }
    // The elaboration of the last failure, taken and cleared.
    std::string error(ViStatus *code = nullptr) { return takeError(io(), code); }
    bool consumed() { return script.pending().empty(); }

    scripted::Script script;
    std::unique_ptr<Session> session;
};

} // namespace ondristest
