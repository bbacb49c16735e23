// A real session over the scripted instrument, opened and with its log cleared, for the
// traffic of one call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ondrim_fixture.h"

namespace ondrimtx {

using namespace ondrimtest;

inline ViString text(const char *s) { return const_cast<ViString>(s); }

// One call of a driver function on the test's session.
using Call = std::function<ViStatus(ViSession)>;

class TxTest : public testing::Test {
protected:
    void SetUp() override {
        expectOpening(script);
        session = std::make_unique<Session>("");
        ASSERT_EQ(session->status(), VI_SUCCESS);
        script.resetLog();
    }
    ViSession io() const { return session->handle(); }
    // An attribute write of a direct call: the command, then the engine's status check.
    void expectAttributeWrite(const std::string &command) {
        script.write(command);
        expectStatusCheck(script);
    }
    // The elaboration of the last failure, taken and cleared.
    std::string error(ViStatus *code = nullptr) { return takeError(io(), code); }
    bool consumed() { return script.pending().empty(); }

    scripted::Script script;
    std::unique_ptr<Session> session;
};

} // namespace ondrimtx
