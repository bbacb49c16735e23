// Fuzzes the signaling driver's reply readers with arbitrary instrument replies: every
// RX-quality result export of the driver's result table (values, verdicts, the trace), the
// combined generator and BER states, the event log, and the EUT sense replies, value sets
// and channel lists. The first input byte picks the function kind and the caller's buffer
// sizes; for a result export or a sense reader the second byte picks its row. The rest is the
// reply. The session runs without status checks, so each call is one query (a synchronised one
// reads the status byte around it).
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

// A sense reader or array query of the EUT information, RF and AFH functions.
void callSense(ViSession io, ViInt32 size, uint8_t row) {
    std::vector<ViChar> text(static_cast<size_t>(size) + 1);
    std::vector<ViReal64> reals(static_cast<size_t>(size) + 1);
    std::vector<ViInt32> integers(static_cast<size_t>(size) + 1);
    std::vector<ViBoolean> flags(static_cast<size_t>(size) + 1);
    ViInt32 v[9] = {};
    ViReal64 r[2] = {};
    ViBoolean f[4] = {};
    switch (row % 10) {
    case 0:
        ondris_QuerySignalingState(io, 1, &v[0]);
        break;
    case 1:
        ondris_QueryEUTACLCapabilities(io, 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]);
        break;
    case 2:
        ondris_QueryEUTPagingInformation(io, 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                                         &v[7], &v[8]);
        break;
    case 3:
        ondris_QueryEUTSignalingInformation(io, 1, size, text.data(), &v[0], &f[0], &f[1], &f[2],
                                            &f[3]);
        break;
    case 4:
        ondris_QueryAudioLinkInfo(io, 1, &v[0], &v[1], &v[2], &r[0], &r[1]);
        break;
    case 5:
        ondris_QueryEUTPowerControlLEState(io, 1, &v[0], &r[0], &r[1], &v[1]);
        break;
    case 6:
        ondris_QueryEUTeSCO(io, 1, size, flags.data());
        break;
    case 7:
        ondris_QueryEUTNormalModeConnectionSettings(io, 1, &v[0], &v[1], &v[2]);
        break;
    case 8:
        ondris_QueryRFDTXFrequencyOffset(io, 1, row % 11, size, reals.data());
        break;
    default:
        ondris_QueryAFHUserChannels(io, 1, size, integers.data());
        break;
    }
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
        callSense(io, size, row);
        break;
    default:
        ondris_QueryRXQualityPERState(io, 1, &a);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // A result export or a sense reader takes two selection bytes, every other function one.
    const bool result = size > 0 && (data[0] & 7) <= 1;
    const size_t taken = result || (size > 0 && (data[0] & 7) == 6) ? 2 : 1;
    if (size < taken) return 0;
    testsupport::FuzzSession &b = bench();
    b.script.resetLog(); // the call log of a long run would grow without end
    // A synchronised query reads the status byte before its command and polls it after.
    const bool synchronised =
        result && ondriscalls::kRxqCalls[data[1] % std::size(ondriscalls::kRxqCalls)].reader !=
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
