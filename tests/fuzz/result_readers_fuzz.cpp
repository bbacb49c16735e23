// Fuzzes the measurement driver's reply readers with arbitrary instrument replies: result
// values, verdicts, measurement states, the event log, signal routing and the COM-port
// catalogue. The first input byte picks the function and the caller's buffer sizes; the
// rest is the reply. The session runs without status checks, so each call is one query.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kvcore/kvcore.h"
#include "ondrim.h"
#include "ondrim_driver.h"
#include "scripted/scripted.h"

namespace {

struct Bench {
    scripted::Script script;
    ViSession io = 0;
    Bench() {
        KvCore_InitSession(&ondrim::kDescriptor, "TCPIP::127.0.0.1::INSTR", "", &io);
        KvCoreInt_ParseOptionString(io, "QueryInstrStatus=0");
        KvCore_BuildChannelTable(io, ondrim::kDescriptor.repCaps, ondrim::kDescriptor.repCapCount);
    }
    ~Bench() { KvCore_CloseSession(io); }
};

Bench &bench() {
    static Bench b;
    return b;
}

void callReader(ViSession io, uint8_t selector) {
    const ViInt32 size = selector >> 3; // 0..31 values or bytes
    std::vector<ViReal64> values(static_cast<size_t>(size) + 1);
    std::vector<ViInt32> integers(static_cast<size_t>(size) + 1);
    std::vector<ViChar> textA(static_cast<size_t>(size) * 8 + 1), textB(textA.size());
    ViInt32 reliability = 0, count = 0, a = 0, b = 0, c = 0;
    ViChar controller[256];
    switch (selector & 7) {
    case 0:
        ondrim_FetchMEvalMeasBasicRateResults(io, 1, 0, size, &reliability, values.data(), &count);
        break;
    case 1:
        ondrim_QueryMEvalMeasBasicRateLimitCheckResults(io, 1, 0, size, &reliability,
                                                        integers.data(), &count);
        break;
    case 2: ondrim_QueryMEvalMeasurementStatus(io, 1, &a, &b, &c); break;
    case 3:
        ondrim_QueryEventLogAllEntries(io, 1, size, static_cast<ViInt32>(textA.size()),
                                       textA.data(), integers.data(), textB.data(), &count);
        break;
    case 4:
        ondrim_QueryEventLogLastEntry(io, 1, static_cast<ViInt32>(textA.size()),
                                      static_cast<ViInt32>(textB.size()), textA.data(), &a,
                                      textB.data());
        break;
    case 5: ondrim_QuerySignalRouting(io, 1, &a, controller, &b, &c); break;
    case 6:
        ondrim_QueryDUTCOMPortsCatalog(io, 1, static_cast<ViInt32>(textA.size()), textA.data());
        break;
    default: ondrim_FetchRXQualityStateList(io, 1, &a, &b, &c); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    Bench &b = bench();
    b.script.resetLog(); // the call log of a long run would grow without end
    b.script.writeAny().read(std::string(reinterpret_cast<const char *>(data) + 1, size - 1));
    callReader(b.io, data[0]);
    // What a reader left unread (or a reply it never asked for) is dropped for the next input.
    b.script.discardPending();
    return 0;
}
