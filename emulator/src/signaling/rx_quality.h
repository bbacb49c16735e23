// The six RX-quality measurements of a signaling instance and their results. A run takes
// the measurement application's run duration in simulated time as one pending operation.
// A measurement needs its link: BER and BER search a BR/EDR test-mode connection, the
// PER and IQ measurements an LE connection; a run without it completes with reliability
// 19 ("Call not Established") and no values.
//
// Values are a pure function of the seed, the instance, the run, the result family and
// the field, scaled by the configured packet counts; verdicts compare the error rates with
// the configured limits.
#pragma once

#include <string>
#include <vector>

#include "instrument.h"
#include "signaling/application.h"

namespace zarnemu::signaling {

struct RxMeasurementNode {
    RxKind kind;
    const char *path; // below "SIGNaling<1..16>:RXQuality:"
    const char *name; // in the event log
};
const std::vector<RxMeasurementNode> &rxMeasurements();

void startRx(Instrument &instrument, Application &app, int instance, RxKind kind);
void stopRx(Application &app, int instance, RxKind kind);
void abortRx(Application &app, int instance, RxKind kind);
// "<main>,<sync>,<resource>" as FETC...:STAT:ALL? answers.
std::string rxStateList(const RxMeasurement &m, const measurement::Application &timing);

// What a result family measures. The error rate is the first value of every family that
// has one, and the value that the limit judges.
enum class RxLayout { Per, Ber, Search, IqCoherency, IqNonReference, IqDynamicRange, IqMean };

struct RxFamily {
    std::string path; // below "SIGNaling<1..16>:", SCPI notation, without "?"
    RxKind kind;      // the measurement whose runs it reads
    RxLayout layout;
    std::size_t values;                 // how many values the reply carries
    std::string packets;                // header of the packet-count setting; empty: none
    std::string limit;                  // header of the limit setting; empty: no limit
    std::vector<std::string> selectors; // result header nodes the family is read through
};
// Every family has READ, FETCh and a CALCulate form with verdicts.
const std::vector<RxFamily> &rxFamilies();

enum class RxForm { Values, Verdicts };
// The reply line: the reliability indicator, then values ("NAV" where none) or verdicts
// ("INV" where none).
std::string rxReply(const RxFamily &family, std::size_t familyId, std::size_t selector,
                    const Instance &inst, int instance, uint64_t seed, RxForm form);
// The reply of an MRP trace: reliability and the trace points of one antenna.
std::string rxTraceReply(const Instance &inst, int instance, uint64_t seed, std::size_t antenna);

} // namespace zarnemu::signaling
