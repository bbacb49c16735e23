// Sessions of the measurement driver over the scripted instrument.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "kvcore/kvcore.h"
#include "ondrim.h"
#include "scripted/scripted.h"

namespace ondrimtest {

inline constexpr char kResource[] = "TCPIP::192.0.2.1::INSTR";
inline constexpr char kIdn[] = "Vexholm,ZARN,123456/789,1.23";

// The status check after a call: "*OPC?", then the status byte.
inline void expectStatusCheck(scripted::Script &script, const char *statusByte = "0\n") {
    script.write("*OPC?").read("1\n").write("*STB?").read(statusByte);
}

// The default set-up's traffic.
inline void expectDefaultSetup(scripted::Script &script) {
    script.write("*ESE 1").write("*SRE 0").write(":FORM:BASE ASC,10").write(":SYST:DISP:UPD OFF");
    script.write("*OPC?").read("1\n");
}

// The opening traffic of a real session up to the installed options.
inline void expectIdentification(scripted::Script &script, const char *idn = kIdn) {
    script.clear();
    script.write("*IDN?").read(std::string(idn) + "\n");
    script.write("*OPT?").read("KB12,K21\n");
}

// The whole opening of a real session without reset.
inline void expectOpening(scripted::Script &script) {
    expectIdentification(script);
    expectDefaultSetup(script);
    expectStatusCheck(script);
}

// A session for one test, closed at the end.
class Session {
public:
    explicit Session(const char *options = "Simulate=1", ViBoolean reset = VI_FALSE,
                     ViBoolean idQuery = VI_TRUE) {
        status_ = ondrim_InitWithOptions(const_cast<ViRsrc>(kResource), idQuery, reset,
                                         const_cast<ViString>(options), &handle_);
    }
    ~Session() {
        if (handle_) ondrim_close(handle_);
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;
    ViSession handle() const { return handle_; }
    ViStatus status() const { return status_; }

private:
    ViSession handle_ = 0;
    ViStatus status_ = VI_SUCCESS;
};

// The description that ondrim_GetError composes, taken and cleared.
inline std::string takeError(ViSession io, ViStatus *code = nullptr) {
    ViStatus primary = 0;
    char text[4096] = {};
    ondrim_GetError(io, &primary, sizeof text, text);
    if (code) *code = primary;
    return text;
}

} // namespace ondrimtest
