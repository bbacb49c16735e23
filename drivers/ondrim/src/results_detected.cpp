// What the multi-evaluation measurement detected in the measured signal: the rows of
// results_detected.def, each defined by its shape in results_exports.inc, and the reader of
// the basic rate pattern yields.
#include "ondri_common/frame.h"
#include "results_exports.inc"

namespace ondrim::results {

namespace {

using ondri::results::Layout;
using ondri::results::Store;
using ondri::results::Transport;

// Up to three yields after the reliability indicator; the ones the reply lacks, and any
// beyond the caller's outputs, are not available.
constexpr Field kPatternYieldFields[] = {
    {"Yield P44", Kind::Real, "", nullptr, true},
    {"Yield P11", Kind::Real, "", nullptr, true},
    {"Other", Kind::Real, "", nullptr, true},
};
const Layout kPatternYield{
    .fields = kPatternYieldFields, .hasArray = false, .array = Kind::Real, .padMissing = true};

constexpr ViInt32 kReliabilityNotAvailable = -2147483647 - 1;

void storeNotAvailable(ViInt32 *reliability, std::initializer_list<ViReal64 *> yields) {
    *reliability = kReliabilityNotAvailable;
    for (ViReal64 *yield : yields)
        if (yield) *yield = ondri::results::kNotAvailable;
}

} // namespace

ViStatus patternYield(const ondri::results::Request &request, ViInt32 *reliability,
                      ViReal64 *yieldP44, ViReal64 *yieldP11, ViReal64 *other) {
    ondri::ExportFrame frame(request.io);
    frame.instanceNumber(request.instance).notNull(3, "Reliability", reliability);
    if (frame.failed()) return frame.result();
    if (KvCore_Simulating(request.io)) {
        storeNotAvailable(reliability, {yieldP44, yieldP11, other});
        return frame.checkStatus().result();
    }
    return frame
        .run([&] {
            return readFields(request, kPatternYield,
                              {reliability, {yieldP44, yieldP11, other}, nullptr, 0, nullptr, 4});
        })
        .result();
}

} // namespace ondrim::results

#include "results_detected.def"
