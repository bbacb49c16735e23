// A scripted instrument with one open session on it, for the I/O traffic tests.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "kvcore/kvcore.h"
#include "scripted/scripted.h"
#include "testsupport/test_driver.h"

namespace iotest {

// An END-delimited interface and a termination-character interface.
inline constexpr const char *kInstr = "TCPIP::127.0.0.1::INSTR";
inline constexpr const char *kSocket = "TCPIP::127.0.0.1::5025::SOCKET";

// The VISA timeout of a freshly opened test session.
inline constexpr ViUInt32 kSessionVisaTimeout = 15000;

class Instrument {
public:
    explicit Instrument(const char *resource = kInstr) : session("", resource) {
        script.resetLog();
        KvCore_ClearErrorInfo(io());
    }

    ViSession io() const { return session.handle(); }
    KvSession &record() const { return *session.record(); }

    // Call lines of one kind, e.g. "viWrite" or "viSetAttribute VI_ATTR_SEND_END_EN".
    std::vector<std::string> lines(std::string_view prefix) const {
        std::vector<std::string> shown;
        for (const std::string &line : script.calls())
            if (line.starts_with(prefix)) shown.push_back(line);
        return shown;
    }
    std::string elaboration() const { return record().errorElaboration; }
    ViStatus primary() const { return record().primaryError; }

    scripted::Script script;
    testsupport::Session session;
};

// The time-out text the core records for an operation, without a sent command.
inline std::string timeoutText(const std::string &function, const std::string &sent = "",
                               ViUInt32 timeoutMs = kSessionVisaTimeout) {
    return function + " VISA Read resulted in timeout." + sent +
           " This usually means the instrument is not responding to a query. Current VISA "
           "timeout is set to " +
           std::to_string(timeoutMs) +
           " ms. You can change it with the kvtest_SetVISATimeout function.";
}

} // namespace iotest
