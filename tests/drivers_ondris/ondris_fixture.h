// Sessions of the signaling driver over the scripted instrument.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "kvcore/kvcore.h"
#include "ondris.h"
#include "scripted/scripted.h"

namespace ondristest {

inline constexpr char kResource[] = "TCPIP::192.0.2.7::INSTR";
inline constexpr char kSimulatedIdn[] = "Vexholm,ZARN,123456/789,1.23";

// The VISA interface takes its texts unqualified.
inline ViString text(const char *s) { return const_cast<ViString>(s); }

// "*OPC?" then the status byte: the check that closes a call.
inline scripted::Script &statusCheck(scripted::Script &script, const char *stb = "0\n") {
    return script.query("*OPC?", "1\n").query("*STB?", stb);
}

// Device clear, identification and options, default set-up and the closing check.
inline void expectOpening(scripted::Script &script, const std::string &idn) {
    script.clear().query("*IDN?", idn + "\n").query("*OPT?", "KB12\n");
    script.write("*ESE 1").write("*SRE 0").write(":FORM:BASE ASC,10").write(":SYST:DISP:UPD OFF");
    statusCheck(script.query("*OPC?", "1\n"));
}

// One driver session for one test, closed at its end.
class Session {
public:
    explicit Session(const char *options = "Simulate=1", ViBoolean idQuery = VI_TRUE,
                     ViBoolean reset = VI_FALSE)
        : status_(
              ondris_InitWithOptions(text(kResource), idQuery, reset, text(options), &handle_)) {}
    ~Session() {
        if (handle_) ondris_close(handle_);
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;
    ViSession handle() const { return handle_; }
    ViStatus status() const { return status_; }

private:
    ViSession handle_ = 0;
    ViStatus status_;
};

// A real session whose opening traffic is consumed; the log starts empty after it.
class RealSession : public Session {
public:
    explicit RealSession(scripted::Script &script) : Session(optionsAfterOpening(script)) {
        EXPECT_EQ(status(), VI_SUCCESS);
        script.resetLog();
    }

private:
    static const char *optionsAfterOpening(scripted::Script &script) {
        expectOpening(script, kSimulatedIdn);
        return "";
    }
};

// The error description of a session (or of the session-less store for VI_NULL), cleared.
inline std::string takeError(ViSession io, ViStatus *code = nullptr) {
    ViStatus primary = 0;
    char description[4096] = {};
    ondris_GetError(io, &primary, sizeof description, description);
    ondris_ClearError(io);
    if (code) *code = primary;
    return description;
}

} // namespace ondristest
