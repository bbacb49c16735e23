// A 1,000,000-float binary block through the built-in VISA library, against a server thread
// of this benchmark on 127.0.0.1 that answers "TRAC?" with "#804000000", 4,000,000 bytes of
// single floats and a line feed:
//   Baseline        viWrite of the query and viRead of the whole reply into a preallocated
//                   buffer on a SOCKET session
//   QueryFloatArray the float array query of a core session (test driver) on the same server,
//                   handing out a new ViReal64 array
//   Paired          one of each per iteration on one core session (the baseline on its VISA
//                   session), in alternating order, so that both meet the same connection,
//                   server thread and load of the machine: their medians, and
//                   query_per_baseline, the median of the ratios of the two times of each
//                   iteration (the memory bandwidth of a shared machine drifts; within one
//                   pair it hardly moves); Paired/0 at the full speed of loopback, Paired/1
//                   behind a link of 10 Gbit/s (the kernel paces the server's sending)
#include <benchmark/benchmark.h>
#include <visa/visa.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/loopback_server.h"
#include "bench/paired.h"
#include "kvcore/kvcore.h"
#include "testsupport/test_driver.h"

namespace {

using benchsupport::median;
using benchsupport::timed;

constexpr int kValues = 1000000;
constexpr std::size_t kDataBytes = kValues * 4;
constexpr char kQuery[] = "TRAC?";
// The VISA timeout of both sessions. Now and then a large read on this machine's loopback
// waits until its receive timeout although the data are on their way; a short timeout
// bounds what such a stall costs the run (the medians do not see it).
constexpr ViAttrState kVisaTimeoutMs = 2000;

const std::vector<float> &levels() {
    static const std::vector<float> values = [] {
        std::vector<float> v(kValues);
        std::mt19937 random(1);
        std::uniform_real_distribution<float> level(-120.0f, 30.0f);
        for (float &x : v) x = level(random);
        return v;
    }();
    return values;
}

const std::string &reply() {
    static const std::string text = [] {
        std::string r = "#8" + std::string(8 - std::to_string(kDataBytes).size(), '0') +
                        std::to_string(kDataBytes);
        r.append(reinterpret_cast<const char *>(levels().data()), kDataBytes);
        r += '\n';
        return r;
    }();
    return text;
}

// The instrument: every "TRAC?" line is answered with the block reply.
std::string_view answerTrace(std::string_view line) {
    return line == kQuery ? std::string_view(reply()) : std::string_view();
}

using benchsupport::LoopbackServer;

// The baseline exchange on a VISA session whose termination character is off: the query,
// and one read of the whole reply into a preallocated buffer; true when all of it arrived.
bool readReplyInto(ViSession vi, std::vector<ViByte> &buffer) {
    const std::string command = std::string(kQuery) + "\n";
    ViUInt32 written = 0, got = 0;
    if (viWrite(vi, reinterpret_cast<ViConstBuf>(command.data()),
                static_cast<ViUInt32>(command.size()), &written) < VI_SUCCESS)
        return false;
    const ViStatus status = viRead(vi, buffer.data(), static_cast<ViUInt32>(buffer.size()), &got);
    benchmark::DoNotOptimize(buffer.data());
    return status >= VI_SUCCESS && got == buffer.size();
}

// A SOCKET session of the VISA library reading the reply as plain bytes (termination
// character off, the VISA default).
class PlainVisaSession {
public:
    explicit PlainVisaSession(const LoopbackServer &server) : buffer_(reply().size()) {
        if (viOpenDefaultRM(&rm_) < VI_SUCCESS) return;
        if (viOpen(rm_, server.resource().c_str(), VI_NULL, 0, &vi_) < VI_SUCCESS) vi_ = VI_NULL;
        if (vi_) viSetAttribute(vi_, VI_ATTR_TMO_VALUE, kVisaTimeoutMs);
    }
    ~PlainVisaSession() {
        if (rm_) viClose(rm_);
    }
    bool ready() const { return vi_ != VI_NULL; }

    bool query() { return readReplyInto(vi_, buffer_); }

private:
    ViSession rm_ = VI_NULL;
    ViSession vi_ = VI_NULL;
    std::vector<ViByte> buffer_;
};

// A core session of the test driver on the same server, its float format Single.
class CoreSession {
public:
    explicit CoreSession(const LoopbackServer &server) : buffer_(reply().size()) {
        if (testsupport::open(server.resource().c_str(), "", &io_) < VI_SUCCESS) return;
        KvSession *record = nullptr;
        if (KvCore_GetSession(io_, &record) < VI_SUCCESS) return;
        record->binFloatFormat = KV_BIN_FLOAT_SINGLE;
        viSetAttribute(io_, VI_ATTR_TMO_VALUE, kVisaTimeoutMs);
    }
    ~CoreSession() {
        if (io_) (void)KvCore_CloseSession(io_); // a destructor has no status to give
    }
    bool ready() const { return io_ != 0; }

    // One query; true when it handed out all values. With `check`, the values are compared
    // with those the server sent.
    bool query(bool check = false) {
        ViReal64 *array = nullptr;
        ViInt32 count = 0;
        const ViStatus status =
            QueryFloatArray(io_, kQuery, 0, ',', nullptr, nullptr, &array, &count);
        bool ok = status >= VI_SUCCESS && count == kValues;
        if (ok && check)
            for (int i = 0; ok && i < kValues; ++i)
                ok = array[i] == static_cast<double>(levels()[i]);
        benchmark::DoNotOptimize(array);
        std::free(array);
        return ok;
    }

    // The baseline exchange on this session's own VISA session, so that both exchanges of a
    // pair share one connection and one server thread. The session reads with its
    // termination character on; the binary reply is read with it off, as the query does.
    bool readReply() {
        viSetAttribute(io_, VI_ATTR_TERMCHAR_EN, VI_FALSE);
        const bool ok = readReplyInto(io_, buffer_);
        viSetAttribute(io_, VI_ATTR_TERMCHAR_EN, VI_TRUE);
        return ok;
    }

private:
    ViSession io_ = 0;
    std::vector<ViByte> buffer_;
};

LoopbackServer &server() {
    static LoopbackServer instance(answerTrace);
    return instance;
}

// The same server behind a link of 10 Gbit/s.
LoopbackServer &tenGigabitServer() {
    static LoopbackServer instance(answerTrace, 1250000000u);
    return instance;
}

void BM_Visa_ReadBlockIntoPreallocatedBuffer(benchmark::State &state) {
    PlainVisaSession session(server());
    if (!server().ready() || !session.ready()) return state.SkipWithError("no VISA session");
    for (auto _ : state)
        if (!session.query()) return state.SkipWithError("block read failed");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kDataBytes));
}

void BM_Visa_QueryFloatArraySingles(benchmark::State &state) {
    CoreSession session(server());
    if (!server().ready() || !session.ready()) return state.SkipWithError("no core session");
    if (!session.query(true)) return state.SkipWithError("values differ from those sent");
    for (auto _ : state)
        if (!session.query()) return state.SkipWithError("array query failed");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kDataBytes));
}

// Argument 0: loopback at full speed; 1: behind a paced link of 10 Gbit/s.
void BM_Visa_Paired(benchmark::State &state) {
    LoopbackServer &instrument = state.range(0) == 0 ? server() : tenGigabitServer();
    CoreSession core(instrument);
    if (!instrument.ready() || !core.ready()) return state.SkipWithError("no core session");
    std::vector<double> baselineUs, queryUs, ratios;
    bool queryFirst = false;
    for (auto _ : state) {
        double read = 0, queried = 0;
        const auto readOnce = [&] { return timed([&] { return core.readReply(); }, read); };
        const auto queryOnce = [&] { return timed([&] { return core.query(); }, queried); };
        const bool ok = queryFirst ? queryOnce() && readOnce() : readOnce() && queryOnce();
        if (!ok) return state.SkipWithError("exchange failed");
        queryFirst = !queryFirst;
        baselineUs.push_back(read);
        queryUs.push_back(queried);
        ratios.push_back(queried / read);
    }
    state.counters["baseline_us"] = median(baselineUs);
    state.counters["query_us"] = median(queryUs);
    state.counters["query_per_baseline"] = median(ratios);
}

} // namespace

BENCHMARK(BM_Visa_Paired)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Visa_ReadBlockIntoPreallocatedBuffer)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Visa_QueryFloatArraySingles)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
