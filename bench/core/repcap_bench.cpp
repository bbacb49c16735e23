// Cost of expanding an attribute template with repeated capabilities.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "kvcore/kvcore.h"
#include "scripted/scripted.h"
#include "testsupport/test_driver.h"

namespace {

// Times how selector strings such as i2,s5 are turned into command text. The shared helper opens a
// session and looks up the attribute once, then builds and frees the command in each timed
// iteration. The last benchmark resolves a single placeholder instead, without building a command.
void expand(benchmark::State &state, const char *selector, const char *override) {
    scripted::Script script;
    testsupport::Session session;
    KvAttrProperties *attr = nullptr;
    // A failed open stops here, before the attribute lookup uses the handle.
    if (session.status() < VI_SUCCESS ||
        KvCoreInt_FindAttribute(session.handle(), testsupport::kSegmentMsc, &attr) != VI_SUCCESS) {
        state.SkipWithError("no simulated session");
        return;
    }
    for (auto _ : state) {
        ViChar *command = nullptr;
        ViStatus status =
            Kv_BuildAttrCommandString(session.handle(), attr, selector, override, &command);
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(command);
        std::free(command);
    }
}

// "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:MSC" with instance 2, segment 5.
void BM_ExpandInstanceAndSegment(benchmark::State &state) { expand(state, "i2,s5", nullptr); }
BENCHMARK(BM_ExpandInstanceAndSegment);

// The last segment: the longest walk through the segment ids.
void BM_ExpandLastSegment(benchmark::State &state) { expand(state, "i16,s48", nullptr); }
BENCHMARK(BM_ExpandLastSegment);

void BM_ExpandResultView(benchmark::State &state) {
    // Passes a template of its own, with a {Result} placeholder and no segment; the other callers
    // pass null.
    expand(state, "i1,resPENC", "CONF:BLU:MEAS{instance}:MEV:RES:{Result}");
}
BENCHMARK(BM_ExpandResultView);

void BM_ResolveOnePlaceholder(benchmark::State &state) {
    scripted::Script script;
    testsupport::Session session;
    // One stack buffer serves every call, so nothing is freed in this loop.
    char fragment[255];
    for (auto _ : state) {
        ViStatus status = KvCoreInt_ResolveRepCap(session.handle(), "Segment", "i2,s5",
                                                  sizeof fragment, fragment, nullptr);
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(fragment);
    }
}
BENCHMARK(BM_ResolveOnePlaceholder);

} // namespace
