// A driver session over the scripted instrument for the reply fuzzers: opened from the
// driver's descriptor without status checks, so that each call is its own query.
#pragma once

#include <cstdlib>

#include "kvcore/kvcore.h"
#include "scripted/scripted.h"

namespace testsupport {

struct FuzzSession {
    scripted::Script script;
    ViSession io = 0;
    explicit FuzzSession(const KvDriverDescriptor &descriptor) {
        // Without a session nothing can be fuzzed: the set-up must succeed.
        if (KvCore_InitSession(&descriptor, "TCPIP::127.0.0.1::INSTR", "", &io) < VI_SUCCESS ||
            KvCoreInt_ParseOptionString(io, "QueryInstrStatus=0") < VI_SUCCESS ||
            KvCore_BuildChannelTable(io, descriptor.repCaps, descriptor.repCapCount) < VI_SUCCESS)
            std::abort();
    }
    ~FuzzSession() { (void)KvCore_CloseSession(io); }
    FuzzSession(const FuzzSession &) = delete;
    FuzzSession &operator=(const FuzzSession &) = delete;
};

} // namespace testsupport
