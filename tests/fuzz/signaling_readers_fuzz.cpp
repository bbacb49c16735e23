// Fuzzes the signaling driver's reply readers with arbitrary instrument replies: every
// RX-quality result export of the driver's result table (values, verdicts, the trace), the
// combined generator and BER states, and the event log. The first input byte picks the
// function kind and the caller's buffer sizes; for a result export the second byte picks its
// row. The rest is the reply. The session runs without status checks, so each call is one
// query (a synchronised one reads the status byte around it).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kvcore/kvcore.h"
#include "ondris.h"
#include "ondris_driver.h"
#include "scripted/scripted.h"
#include "testsupport/fuzz_session.h"
#include "testsupport/ondris_result_calls.h"

namespace {

testsupport::FuzzSession &bench() {
    static testsupport::FuzzSession session(ondris::kDescriptor);
    return session;
}

// A result export of the table, its arrays one element longer than the size it names.
void callResult(ViSession io, ViInt32 size, uint8_t row) {
    constexpr size_t kRows = std::size(ondriscalls::kRxqCalls);
    std::vector<ViReal64> values(static_cast<size_t>(size) + 1);
    std::vector<ViInt32> verdicts(static_cast<size_t>(size) + 1);
    ViInt32 reliability = 0, returned = 0;
    const ondriscalls::RxqBuffers buffers{size, values.data(), verdicts.data(), &reliability,
                                          &returned};
    ondriscalls::kRxqCalls[row % kRows].call(io, 1, buffers);
}

void callReader(ViSession io, uint8_t selector, uint8_t row) {
    const ViInt32 size = selector >> 3; // 0..31 values or bytes
    std::vector<ViInt32> integers(static_cast<size_t>(size) + 1);
    std::vector<ViChar> textA(static_cast<size_t>(size) * 8 + 1), textB(textA.size());
    ViInt32 a = 0, b = 0, c = 0;
    ViBoolean main = 0;
    switch (selector & 7) {
    case 0:
    case 1:
        callResult(io, size, row);
        break;
    case 2:
        ondris_QueryGeneratorState(io, 1, &main, &a);
        break;
    case 3:
        ondris_QueryRXQualityBERStateAll(io, 1, &a, &b, &c);
        break;
    case 4:
        ondris_QueryEventLogAllEntries(io, 1, size, static_cast<ViInt32>(textA.size()),
                                       textA.data(), integers.data(), textB.data(), &a);
        break;
    case 5:
        ondris_QueryEventLogLastEntry(io, 1, static_cast<ViInt32>(textA.size()),
                                      static_cast<ViInt32>(textB.size()), textA.data(), &a,
                                      textB.data());
        break;
    case 6:
        ondris_QuerySignalingState(io, 1, &a);
        break;
    default:
        ondris_QueryRXQualityPERState(io, 1, &a);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // A result export takes two selection bytes, every other function one.
    const size_t taken = size > 0 && (data[0] & 7) <= 1 ? 2 : 1;
    if (size < taken) return 0;
    testsupport::FuzzSession &b = bench();
    b.script.resetLog(); // the call log of a long run would grow without end
    // A synchronised query reads the status byte before its command and polls it after.
    const bool synchronised =
        taken == 2 && ondriscalls::kRxqCalls[data[1] % std::size(ondriscalls::kRxqCalls)].reader !=
                          ondriscalls::Reader::Trace;
    if (synchronised)
        b.script.writeAny().read("0\n").writeAny().stb(32);
    else
        b.script.writeAny();
    b.script.read(std::string(reinterpret_cast<const char *>(data) + taken, size - taken));
    callReader(b.io, data[0], taken == 2 ? data[1] : 0);
    // What a reader left unread (or a reply it never asked for) is dropped for the next input.
    b.script.discardPending();
    return 0;
}
