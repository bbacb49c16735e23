// A scripted instrument with one open session on it, and helpers to program and read the
// status traffic of the synchronisation tests.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "kvcore/kvcore.h"
#include "scripted/scripted.h"
#include "testsupport/test_driver.h"

namespace synctest {

// An END-delimited interface (status byte read, service requests) and a
// termination-character interface (every message ends in a line feed).
inline constexpr const char *kInstr = "TCPIP::127.0.0.1::INSTR";
inline constexpr const char *kSocket = "TCPIP::127.0.0.1::5025::SOCKET";

// The VISA timeout of a freshly opened test session and its OPC timeout attribute.
inline constexpr ViUInt32 kSessionVisaTimeout = 15000;
inline constexpr ViInt32 kSessionOpcTimeout = 5000;

class Instrument {
public:
    explicit Instrument(const char *resource = kInstr, const char *options = "")
        : session(options, resource), lineFeed_(std::string_view(resource).ends_with("SOCKET")) {
        script.resetLog();
    }

    ViSession io() const { return session.handle(); }
    KvSession &record() const { return *session.record(); }
    bool lineFeed() const { return lineFeed_; }

    // The bytes of a command as this interface sends them.
    std::string message(std::string_view command) const {
        return std::string(command) + (lineFeed_ ? "\n" : "");
    }
    Instrument &write(std::string_view command) {
        script.write(message(command));
        return *this;
    }
    Instrument &query(std::string_view command, std::string reply) {
        script.write(message(command)).read(std::move(reply));
        return *this;
    }
    // The first status-byte read of a clear-status: "*STB?" on END-delimited interfaces,
    // "*CLS" and an "*OPC?" round trip before it on the others.
    Instrument &clearStatusRead(std::string stbReply = "0\n") {
        if (lineFeed_) write("*CLS").query("*OPC?", "1\n");
        return query("*STB?", std::move(stbReply));
    }
    // The status check that follows a wait: "*STB?" without queued errors.
    Instrument &statusCheck() { return query("*STB?", "0\n"); }

    // Call lines of the status traffic: writes, status-byte reads, events, timeouts, clears.
    std::vector<std::string> traffic() const {
        static const char *const kShown[] = {"viWrite",        "viReadSTB",
                                             "viWaitOnEvent",  "viEnableEvent",
                                             "viDisableEvent", "viDiscardEvents",
                                             "viClear",        "viSetAttribute VI_ATTR_TMO_VALUE"};
        std::vector<std::string> shown;
        for (const std::string &line : script.calls())
            for (const char *prefix : kShown)
                if (line.starts_with(prefix)) shown.push_back(line);
        return shown;
    }
    std::string written(std::string_view command) const {
        return "viWrite \"" + scripted::escape(message(command)) + "\" END";
    }

    // The VISA timeout in force now.
    ViUInt32 visaTimeout() const {
        ViUInt32 ms = 0;
        EXPECT_EQ(KvCore_GetVisaTimeout(io(), &ms), VI_SUCCESS);
        return ms;
    }

    std::string elaboration() const { return record().errorElaboration; }
    ViStatus primary() const { return record().primaryError; }
    ViStatus secondary() const { return record().secondaryError; }

    scripted::Script script;
    testsupport::Session session;

private:
    bool lineFeed_;
};

// Test-case rows print as their names in failure messages.
template <typename Case>
requires requires(const Case &c) { c.name; }
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

inline std::string timeoutLine(ViUInt32 ms) {
    return "viSetAttribute VI_ATTR_TMO_VALUE " + std::to_string(ms);
}

} // namespace synctest
