// A frequency-deviation trace read through the shipped measurement driver and the built-in
// VISA library, against a plain client on the same connection, from a peer of this
// benchmark on 127.0.0.1 that answers the trace query of instance 1 with 1,000 values and
// that of instance 2 with 1,000,000 (about 13 MB), and the identification, options and
// status queries of the driver with fixed replies:
//   Paired/N/C per iteration, in alternating order on one driver session (C 1: with the
//              driver's status checks, as by default; C 0: opened with
//              "QueryInstrStatus=0", the reader alone):
//                baseline  viWrite of the query, one viRead of the whole reply into a
//                          preallocated buffer, and fast_float parsing the reliability
//                          indicator and N values into a ViReal64 array
//                driver    ondrim_FetchMEvalMeasFrequencyDeviationTrace into a ViReal64
//                          array of N
//              their medians, and driver_per_baseline, the median of the ratios of the two
//              times of each iteration (the memory bandwidth of a shared machine drifts;
//              within one pair it hardly moves).
#include <benchmark/benchmark.h>
#include <fast_float/fast_float.h>
#include <visa/visa.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/loopback_server.h"
#include "bench/paired.h"
#include "ondrim.h"

namespace {

using benchsupport::median;
using benchsupport::timed;

constexpr ViInt32 kCurrent = 0;
constexpr int kSmall = 1000;
constexpr int kLarge = 1000000;
// The VISA timeout of the session: a stall on a shared machine costs the run no more.
constexpr ViAttrState kVisaTimeoutMs = 5000;

ViInt32 instanceFor(int count) { return count == kSmall ? 1 : 2; }

std::string queryFor(int count) {
    return "FETC:BLU:MEAS" + std::to_string(instanceFor(count)) + ":MEV:TRAC:FDEV:CURR?";
}

// "0,<values>\n": frequency deviations as the instrument writes them, up to 12 digits.
std::string traceReply(int count) {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> deviation(-170e3, 170e3);
    std::string reply = "0";
    char text[40];
    for (int i = 0; i < count; ++i) {
        const double value = std::round(deviation(random) * 1000) / 1000;
        std::snprintf(text, sizeof text, ",%.12G", value);
        reply += text;
    }
    reply += '\n';
    return reply;
}

const std::string &replyFor(int count) {
    static const std::string small = traceReply(kSmall);
    static const std::string large = traceReply(kLarge);
    return count == kSmall ? small : large;
}

std::string_view answer(std::string_view line) {
    if (line == "*IDN?") return "Vexholm,ZARN,123456/789,1.23\n";
    if (line == "*OPT?") return "KB12,K21\n";
    if (line == "*OPC?") return "1\n";
    if (line == "*STB?") return "0\n";
    static const std::string small = queryFor(kSmall), large = queryFor(kLarge);
    if (line == small) return replyFor(kSmall);
    if (line == large) return replyFor(kLarge);
    return {};
}

benchsupport::LoopbackServer &server() {
    static benchsupport::LoopbackServer instance(answer);
    return instance;
}

// A driver session on the peer, opened with identification query and no reset.
class DriverSession {
public:
    explicit DriverSession(const char *options) {
        const std::string resource = server().resource();
        if (ondrim_InitWithOptions(const_cast<ViRsrc>(resource.c_str()), VI_TRUE, VI_FALSE,
                                   const_cast<ViString>(options), &io_) < VI_SUCCESS)
            io_ = 0;
        if (io_) viSetAttribute(io_, VI_ATTR_TMO_VALUE, kVisaTimeoutMs);
    }
    ~DriverSession() {
        if (io_) ondrim_close(io_);
    }
    DriverSession(const DriverSession &) = delete;
    DriverSession &operator=(const DriverSession &) = delete;
    ViSession io() const { return io_; }

private:
    ViSession io_ = 0;
};

// The plain client on the driver's VISA session (its termination character on): the reply
// read whole into `buffer`, then the reliability indicator and the values parsed into
// `values`; true when all of them were read.
bool readAndParse(ViSession vi, const std::string &query, std::vector<char> &buffer,
                  std::vector<ViReal64> &values) {
    const std::string command = query + "\n";
    ViUInt32 count = 0;
    if (viWrite(vi, reinterpret_cast<ViConstBuf>(command.data()),
                static_cast<ViUInt32>(command.size()), &count) < VI_SUCCESS)
        return false;
    if (viRead(vi, reinterpret_cast<ViPBuf>(buffer.data()), static_cast<ViUInt32>(buffer.size()),
               &count) < VI_SUCCESS)
        return false;
    const char *p = buffer.data();
    const char *last = p + count;
    double reliability = 0;
    auto head = fast_float::from_chars(p, last, reliability);
    if (head.ec != std::errc()) return false;
    p = head.ptr;
    std::size_t n = 0;
    while (p != last && *p == ',' && n < values.size()) {
        auto field = fast_float::from_chars(p + 1, last, values[n]);
        if (field.ec != std::errc()) return false;
        p = field.ptr;
        ++n;
    }
    benchmark::DoNotOptimize(values.data());
    return n == values.size();
}

void BM_Trace_Paired(benchmark::State &state) {
    const int count = static_cast<int>(state.range(0));
    DriverSession session(state.range(1) != 0 ? "" : "QueryInstrStatus=0");
    if (!server().ready() || session.io() == 0) return state.SkipWithError("no driver session");
    const ViSession io = session.io();
    const std::string query = queryFor(count);
    std::vector<char> buffer(replyFor(count).size() + 16);
    std::vector<ViReal64> baselineValues(static_cast<std::size_t>(count));
    std::vector<ViReal64> driverValues(static_cast<std::size_t>(count));

    const auto baseline = [&] { return readAndParse(io, query, buffer, baselineValues); };
    const auto driver = [&] {
        ViInt32 reliability = -1, returned = 0;
        const ViStatus status = ondrim_FetchMEvalMeasFrequencyDeviationTrace(
            io, instanceFor(count), kCurrent, count, &reliability, driverValues.data(), &returned);
        benchmark::DoNotOptimize(driverValues.data());
        return status == VI_SUCCESS && reliability == 0 && returned == count;
    };
    std::vector<double> baselineUs, driverUs, ratios;
    bool driverFirst = false;
    for (auto _ : state) {
        double plainUs = 0, driverCallUs = 0;
        const bool ok = driverFirst ? timed(driver, driverCallUs) && timed(baseline, plainUs)
                                    : timed(baseline, plainUs) && timed(driver, driverCallUs);
        if (!ok) return state.SkipWithError("exchange failed");
        driverFirst = !driverFirst;
        baselineUs.push_back(plainUs);
        driverUs.push_back(driverCallUs);
        ratios.push_back(driverCallUs / plainUs);
    }
    if (driverValues != baselineValues) return state.SkipWithError("values differ");
    state.counters["baseline_us"] = median(baselineUs);
    state.counters["driver_us"] = median(driverUs);
    state.counters["driver_per_baseline"] = median(ratios);
}

} // namespace

BENCHMARK(BM_Trace_Paired)
    ->ArgNames({"values", "checks"})
    ->Args({kSmall, 1})
    ->Args({kSmall, 0})
    ->Iterations(4000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Trace_Paired)
    ->ArgNames({"values", "checks"})
    ->Args({kLarge, 1})
    ->Args({kLarge, 0})
    ->Iterations(60)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
