// Fuzzes the measurement driver's reply readers with arbitrary instrument replies: every
// result export of the driver's result tables (values, verdicts, integers, the ACP and pair
// layouts), measurement states, the event log, signal routing and the COM-port catalogue.
// The first input byte picks the function kind and the caller's buffer sizes; for a result
// export the second byte picks its row. The rest is the reply. The session runs without
// status checks, so each call is one query.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kvcore/kvcore.h"
#include "ondrim.h"
#include "ondrim_driver.h"
#include "scripted/scripted.h"
#include "testsupport/fuzz_session.h"
#include "testsupport/ondrim_result_calls.h"

namespace {

testsupport::FuzzSession &bench() {
    static testsupport::FuzzSession session(ondrim::kDescriptor);
    return session;
}

// A result export of the tables, its arrays one element longer than the size it names.
void callResult(ViSession io, ViInt32 size, uint8_t row) {
    constexpr size_t kRows = std::size(ondrimcalls::kResultCalls);
    std::vector<ViReal64> values(static_cast<size_t>(size) + 1);
    std::vector<ViInt32> integers(static_cast<size_t>(size) + 1);
    ViInt32 reliability = 0, returned = 0, toleranceIndex = 0, nominalIndex = 0, exceptions = 0;
    ViReal64 tolerance = 0, nominal = 0;
    ViChar text[ondri::results::kAddressBufferSize] = {};
    const ondrimcalls::ResultBuffers buffers{
        size,     values.data(),   integers.data(), &reliability, &returned, &tolerance,
        &nominal, &toleranceIndex, &nominalIndex,   &exceptions,  text};
    ondrimcalls::kResultCalls[row % kRows].call(io, 1, buffers);
}

void callReader(ViSession io, uint8_t selector, uint8_t row) {
    const ViInt32 size = selector >> 3; // 0..31 values or bytes
    std::vector<ViInt32> integers(static_cast<size_t>(size) + 1);
    std::vector<ViChar> textA(static_cast<size_t>(size) * 8 + 1), textB(textA.size());
    ViInt32 reliability = 0, count = 0, a = 0, b = 0, c = 0;
    ViChar controller[256];
    switch (selector & 7) {
    case 0:
        callResult(io, size, row);
        break;
    case 1:
        ondrim_QueryMEvalMeasBasicRateLimitCheckResults(io, 1, 0, size, &reliability,
                                                        integers.data(), &count);
        break;
    case 2:
        ondrim_QueryMEvalMeasurementStatus(io, 1, &a, &b, &c);
        break;
    case 3:
        ondrim_QueryEventLogAllEntries(io, 1, size, static_cast<ViInt32>(textA.size()),
                                       textA.data(), integers.data(), textB.data(), &count);
        break;
    case 4:
        ondrim_QueryEventLogLastEntry(io, 1, static_cast<ViInt32>(textA.size()),
                                      static_cast<ViInt32>(textB.size()), textA.data(), &a,
                                      textB.data());
        break;
    case 5:
        ondrim_QuerySignalRouting(io, 1, &a, controller, &b, &c);
        break;
    case 6:
        ondrim_QueryDUTCOMPortsCatalog(io, 1, static_cast<ViInt32>(textA.size()), textA.data());
        break;
    default:
        ondrim_FetchRXQualityStateList(io, 1, &a, &b, &c);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // A result export takes two selection bytes, every other function one.
    const size_t taken = size > 0 && (data[0] & 7) == 0 ? 2 : 1;
    if (size < taken) return 0;
    testsupport::FuzzSession &b = bench();
    b.script.resetLog(); // the call log of a long run would grow without end
    b.script.writeAny().read(
        std::string(reinterpret_cast<const char *>(data) + taken, size - taken));
    callReader(b.io, data[0], taken == 2 ? data[1] : 0);
    // What a reader left unread (or a reply it never asked for) is dropped for the next input.
    b.script.discardPending();
    return 0;
}
